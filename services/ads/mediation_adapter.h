#pragma once

#include <map>
#include <memory>
#include <string>

#include "services/ads/ad_mediation.h"
#include "services/ads/ads_adapter.h"

namespace ombrila {

/// Connects the ads manager to an ad-mediation service: it loads and shows by ad unit, and turns
/// the service's events into the ends of shows. In the editor every ad is ready and ends by itself.
class MediationVelqoAds final : public KPXAdsBase {
public:
    explicit MediationVelqoAds(std::unique_ptr<AdMediation> service) : service_(std::move(service)) {}

    void updateTrackingStatus(bool canTrack) override;
    void initializeAds() override;
    bool wasAlreadyInited() override;
    void setupDelegates() override;
    void removeDelegates() override;
    void checkAdsState();

    bool isRewardAdsAvailable(int ID) override { return isReady(KPXAdsType::AdsReward, ID); }
    bool isInterstitialAdsAvailable(int ID) override { return isReady(KPXAdsType::AdsInterstitial, ID); }
    bool forceRequestRewardAds(int ID) override { return loadUnlessReady(KPXAdsType::AdsReward, ID); }
    bool forceRequestInterstitialAds(int ID) override {
        return loadUnlessReady(KPXAdsType::AdsInterstitial, ID);
    }
    bool onShowRewardAds(int ID) override { return show(KPXAdsType::AdsReward, ID); }
    bool onShowInterstitialAds(int ID) override { return show(KPXAdsType::AdsInterstitial, ID); }

    void createBanner(int ID) override;
    void showBanner(int ID) override;
    void hideBanner(int ID) override;
    bool isBannerAvailable(int ID) override;

private:
    enum class AdRequestStatus { REQUEST_NOT_AVAILABLE, REQUEST_IN_PROGRESS, REQUEST_AVAILABLE };
    enum class BannerState {
        BANNER_UKNOWN,
        BANNER_LOADING,
        BANNER_LOADED,
        BANNER_HIDDEN,
        BANNER_VISIBLE,
        BANNER_ERROR
    };

    void onSDKInitialized();
    bool isReady(KPXAdsType kind, int ID);
    bool loadUnlessReady(KPXAdsType kind, int ID);
    void load(KPXAdsType kind, int ID);
    bool show(KPXAdsType kind, int ID);
    bool needsBanner() const;

    void onFullScreenEvent(const AdEvent& event);
    void onBannerEvent(const AdEvent& event);
    void closeEvent(KPXAdsType kind, int ID, bool isEarned);
    void queueNextLoad(KPXAdsType kind, int ID);
    void reportFailure(const AdEvent& event);
    void LogSuccessEvent(const std::optional<AdInfo>& adInfo) const;

    std::unique_ptr<AdMediation> service_;
    bool rewardAchievedForUser = false;
    /// By unit, so that all the placements of a unit follow its events.
    std::map<std::string, AdRequestStatus> requestingStatus;
    bool isInitializing = false;
    BannerState bannerStatus = BannerState::BANNER_UKNOWN;
};

}  // namespace ombrila
