#pragma once

#include "services/ads/ad_mediation.h"
#include "services/ads/ads_manager.h"
#include "services/game/ad_placements.h"
#include "services/module_factory.h"

namespace ombrila {

class CoinCounter;
class VelqoLabel;

/// The game's rules for ads: when one may show, what it counts against, and what a video pays.
/// A callback may come long after the call, so wrap it in `whileAlive`.
class GameAds : public KPXAdsMgr {
public:
    static constexpr int defaultBannerID = static_cast<int>(AdId::DefaultBanner);

    explicit GameAds(ModuleFactory<AdMediation> makeMediation) : makeMediation_(std::move(makeMediation)) {}

    static GameAds* get() { return static_cast<GameAds*>(Instance()); }
    static GameAds* ads() { return get(); }

    /// A video watched to its end is counted against the cap here, so the caller must not count it.
    /// Coins above 0 are added, flown to the counter if there is one, and saved. The callback runs
    /// once, with the game's time running again; a call during another video is ignored without one.
    void showRewardedAds(AdId ID, AdsInfo placementID, const RewardDelegate& endRewardDelegate,
                         std::int64_t coinsToAdd = 0, const Handle<CoinCounter>& coinCounter = {});
    /// Calls back after the ad, or at once when the rules allow none. A call during another
    /// interstitial is ignored, without a callback.
    void showInterstitialAds(AdId ID, AdsInfo placementID, Action afterAdsDelegate);
    /// The player is past the first session and the start levels.
    bool canShowIAds();
    /// In the next frame, shows the banner if the current level has room for it, and hides it if not.
    void updateBannerVisibility();

    using KPXAdsMgr::isRewardAdAvailable;
    using KPXAdsMgr::requestInterstitialAd;
    using KPXAdsMgr::requestRewardAd;
    bool isRewardAdAvailable(AdId ID) const { return isRewardAdAvailable(static_cast<int>(ID)); }
    void requestRewardAd(AdId ID) { requestRewardAd(static_cast<int>(ID)); }
    void requestInterstitialAd(AdId ID) { requestInterstitialAd(static_cast<int>(ID)); }

    void onCustomRequestOrCreate() override;
    std::int64_t getDefaultShowTimeInMs() const override { return 180'000; }
    std::string convertIDtoRewardAds(int /*ID*/) const override { return nameOf(currentReward); }
    std::string convertIDtoInterstitialAds(int /*ID*/) const override { return nameOf(currentInterstitial); }

protected:
    void attachBase() override;
    void eachFrame() override { updateAdsRequestQueue(); }

private:
    ModuleFactory<AdMediation> makeMediation_;
    AdsInfo currentInterstitial{};
    AdsInfo currentReward{};
    bool isRevAdsOpen = false;
    bool isIntAdsOpen = false;
};

/// Enables the label beside it exactly while the game shows ads.
class CheckIfAdsAreAvailable : public Component {
public:
    void updateIfAdsAreAvailable();

protected:
    void whenAwake() override;
    void whenEnabled() override { updateIfAdsAreAvailable(); }

private:
    VelqoLabel* lNoAds = nullptr;
};

}  // namespace ombrila
