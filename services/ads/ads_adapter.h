#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/base/handle.h"
#include "services/ads/ads_type.h"

namespace ombrila {

class KPXAdsMgr;
class KPXAnalytics;

/// What the ads manager needs of an ad network, and the load queues that all networks share. An ID
/// is a placement; the settings give each one an ad unit, and several may have the same.
class KPXAdsBase : public Mortal {
public:
    virtual ~KPXAdsBase() = default;

    virtual void updateTrackingStatus(bool canTrack) = 0;
    virtual void onApplicationPause(bool /*isPause*/) {}
    virtual bool isAdsVisibleOrOpen() { return isAdsOpen; }
    virtual bool isRewardAdsAvailable(int /*ID*/) { return isAdsOpen; }
    virtual bool isInterstitialAdsAvailable(int /*ID*/) { return isAdsOpen; }
    /// Starts the network once, and calls the manager's `onCustomRequestOrCreate` when it is ready.
    virtual void initializeAds() {}
    virtual void setupDelegates() {}
    virtual void removeDelegates() {}
    /// These two start a load, or return false because an ad is ready.
    virtual bool forceRequestRewardAds(int /*ID*/) { return true; }
    virtual bool forceRequestInterstitialAds(int /*ID*/) { return true; }
    /// These two return whether the show started; its end is reported to the manager later.
    virtual bool onShowInterstitialAds(int /*ID*/) { return false; }
    virtual bool onShowRewardAds(int /*ID*/) { return false; }
    virtual void createBanner(int /*ID*/) {}
    virtual void showBanner(int /*ID*/) {}
    virtual void hideBanner(int /*ID*/) {}
    /// Whether there is a banner that could be shown.
    virtual bool isBannerAvailable(int /*ID*/) { return false; }
    virtual bool wasAlreadyInited() { return false; }

    /// Empty, with an error line, for an unknown ID.
    static const std::string& getPlacementAd(int ID);
    /// The first ID that has this unit; -1, with an error line, for an unknown unit.
    static int getAdID(const std::string& unit);

    void addRequestForRewardedAds(int ID) { _addRequestFor(ID, requestRewardAdsList, true); }
    void addRequestForInterstitialAds(int ID) { _addRequestFor(ID, requestInterstitialAdsList, false); }
    static void _addRequestFor(int ID, std::deque<int>& queue, bool /*isReward*/) { queue.push_back(ID); }
    /// Also tells the rewarded listeners.
    void requestRewardAds(int ID);
    void requestInterstitialAds(int ID) { addRequestForInterstitialAds(ID); }
    static void callRewardLoadedDelegate();
    /// Call it every frame: after 5 s, and then every 30 s, it starts one load from each queue.
    void updateAdsRequestQueue();

    /// Another kind is ignored.
    void saveErrorFor(KPXAdsType kind, std::string text);
    void clearErrorFor(KPXAdsType kind) { saveErrorFor(kind, {}); }
    std::string errorFor(KPXAdsType kind) const;
    std::string ErrorInterstitial() const { return lastIError; }
    std::string ErrorReward() const { return lastRError; }
    std::string ErrorBanner() const { return lastBError; }

    static KPXAdsMgr* adsMgr();
    static KPXAnalytics* analytics();

    bool isLoaded = false;
    bool isLoadedRewardAds = false;
    bool isAdsOpen = false;
    /// Called each time a banner has loaded.
    std::function<void(int ID)> onDelegateBeforeShowBaner;

private:
    static constexpr float kSecondsToFirstPass = 5;
    static constexpr float kSecondsBetweenPasses = 30;

    void _callRequestAdsFor(std::deque<int>& queue, bool isReward);
    /// The field that keeps the last error of that kind, const as `ads` is; null for another kind.
    template <class Ads>
    static auto lastErrorOf(Ads& ads, KPXAdsType kind) -> decltype(&ads.lastIError) {
        switch (kind) {
            case KPXAdsType::AdsInterstitial: return &ads.lastIError;
            case KPXAdsType::AdsReward: return &ads.lastRError;
            case KPXAdsType::AdsBanner: return &ads.lastBError;
        }
        return nullptr;
    }

    std::deque<int> requestRewardAdsList;
    std::deque<int> requestInterstitialAdsList;
    float toRequestTimeInS = kSecondsToFirstPass;
    /// The last error texts of interstitials, rewarded ads and banners.
    std::string lastIError;
    std::string lastRError;
    std::string lastBError;
};

}  // namespace ombrila
