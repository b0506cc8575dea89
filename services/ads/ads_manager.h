#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "services/ads/ads_adapter.h"
#include "services/ads/reward_listener.h"

namespace ombrila {

using RewardDelegate = std::function<void(bool isEarned)>;

/// Loads and shows ads through one adapter. While a full-screen ad is up, the game's time and its
/// music stand still and the freeze panel is shown. Main thread only.
class KPXAdsMgr : public KPXSingletonBase<KPXAdsMgr> {
public:
    virtual void markAsANewSession() {}
    virtual void checkAdsState() {}
    /// The network is ready: the place for the first loads.
    virtual void onCustomRequestOrCreate() {}
    virtual bool areAdsAvailable();
    /// The least time between an ad and the next interstitial.
    virtual std::int64_t getDefaultShowTimeInMs() const { return 120'000; }
    /// These two name a placement for analytics.
    virtual std::string convertIDtoRewardAds(int ID) const = 0;
    virtual std::string convertIDtoInterstitialAds(int ID) const = 0;

    /// Starts the network, unless it runs already or the device is offline.
    void initAds();
    /// Without this nothing is available, requested or shown.
    bool canWorkWithAds() const;
    void setTrackingStatus(bool canTrack);

    bool isRewardAdAvailable(int ID) const;
    bool isInterstitialAdAvailable(int ID) const;
    /// These two queue a load, unless an ad is ready.
    void requestRewardAd(int ID);
    void requestInterstitialAd(int ID);
    /// A subclass calls it every frame.
    void updateAdsRequestQueue();

    /// The callback runs exactly once: at once when there is nothing to show, or another ad is up.
    /// It is for the callback to set the time scale back.
    void showRewardAd(int ID, RewardDelegate endAdsDelegate);
    void showInterstitialAd(int ID, Action endAdsDelegate);

    /// For the adapter: ends the open ad of that kind. An open ad of the other kind is left alone.
    void callEndRewardAdsDelegate(int ID, bool isSuccess);
    void callEndInterstitialAdsDelegate(int ID);

    void createBanner(int ID);
    void showBanner(int ID);
    /// Works offline too, since a banner that stayed would cover what takes its place.
    void hideBanner(int ID);
    bool isBannerAvailable(int ID) const;

    std::string getLatestErrorFor(KPXAdsType kind) const;

    /// Counts from the end of the last ad, or else from the start of the network.
    std::int64_t getTimeInMsSinceLastShow();
    bool canShowTimeDependsOnDefaultShowTime();
    void updateAdsShowingTime();

    /// The listener is a component that implements `RewardAdsInterface`, and is told while it lives.
    template <class Listener>
    void addRewardedListener(Listener* listener) {
        rewardedListeners.push_back({listener, listener});
    }
    template <class Listener>
    void clearAndAddRewardedListener(Listener* listener) {
        rewardedListeners.clear();
        addRewardedListener(listener);
    }
    void callUpadateRewardAdsAvability();

    /// Counts a show of this run, and reports it to analytics.
    void incrementAdsCounter(bool isRewardAds, int ID);
    int getAdsCounter(bool isRewardAds) const {
        return isRewardAds ? counterRewardedAds : counterInterstitialAds;
    }
    void resetAdsCounter() { counterRewardedAds = counterInterstitialAds = 0; }

    static KPXAnalytics* analytics();
    /// These two work without a manager too.
    static void onApplicationPause(bool isPause);
    static bool isAdsOpen();

protected:
    /// Created by the subclass's `attachBase`.
    std::unique_ptr<KPXAdsBase> mobileAds;

private:
    struct RewardListener {
        Handle<Component> owner;
        RewardAdsInterface* listener = nullptr;
    };

    void freezeGameFor(KPXAdsType kind);
    void releaseGameFrom(KPXAdsType kind);
    void closeRewardsAdsAndCallDelegates(bool isSuccess, const RewardDelegate& callback);
    void closeInterstitialAdsAndCallDelegates(const Action& callback);

    /// The kind of the full-screen ad that is up.
    std::optional<KPXAdsType> openAd_;
    /// Each is set only while an ad of its kind is up, and is taken out to be called.
    Action interstitialEndAdsDelegate;
    RewardDelegate rewardEndAdsDelegate;
    /// Since 1970; -1 until the first stamp.
    std::int64_t lastTimeInMs = -1;
    std::vector<RewardListener> rewardedListeners;
    int counterInterstitialAds = 0;
    int counterRewardedAds = 0;
};

}  // namespace ombrila
