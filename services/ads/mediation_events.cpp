// What MediationVelqoAds does on the service's events.

#include "framework/core/kpx.h"
#include "services/ads/ads_manager.h"
#include "services/ads/mediation_adapter.h"
#include "services/analytics/analytics.h"

namespace ombrila {

// A rewarded video normally goes through Loaded, ReceivedReward and Hidden. The last of these ends
// the show in the manager and queues the next load.
void MediationVelqoAds::onFullScreenEvent(const AdEvent& event) {
    const int ID = getAdID(event.unit);
    switch (event.type) {
        case AdEvent::Type::Loaded:
            requestingStatus[event.unit] = AdRequestStatus::REQUEST_AVAILABLE;
            if (event.kind == KPXAdsType::AdsReward) callRewardLoadedDelegate();
            break;
        case AdEvent::Type::LoadFailed:
            reportFailure(event);
            // With no ad of that kind up, the manager finds no callback to run, and what matters
            // is that the unit's status is dropped so it can be requested again. No load is queued
            // here, since that would ask again after each failure.
            closeEvent(event.kind, ID, /*isEarned=*/false);
            break;
        case AdEvent::Type::DisplayFailed:
            reportFailure(event);
            closeEvent(event.kind, ID, /*isEarned=*/false);
            queueNextLoad(event.kind, ID);
            break;
        case AdEvent::Type::ReceivedReward:
            // Only noted here. The manager hears of it with Hidden, so the reward has to arrive
            // before that event to count.
            rewardAchievedForUser = true;
            KPX::i("User achieved reward " + event.reward.label);
            break;
        case AdEvent::Type::Hidden:
            closeEvent(event.kind, ID, rewardAchievedForUser);
            // Has to follow closeEvent, which drops the unit's status; with REQUEST_AVAILABLE
            // still there, load would skip the request.
            queueNextLoad(event.kind, ID);
            break;
        case AdEvent::Type::RevenuePaid: LogSuccessEvent(event.info); break;
        default: break;
    }
}

void MediationVelqoAds::onBannerEvent(const AdEvent& event) {
    // needsBanner is true after an error, so the next showBanner creates the banner anew.
    if (event.type == AdEvent::Type::LoadFailed) bannerStatus = BannerState::BANNER_ERROR;
    if (event.type != AdEvent::Type::Loaded) return;
    bannerStatus = BannerState::BANNER_LOADED;
    // Called after the status is set, so that it can call showBanner, which accepts a loaded
    // banner but not a loading one.
    if (onDelegateBeforeShowBaner) onDelegateBeforeShowBaner(getAdID(event.unit));
}

void MediationVelqoAds::closeEvent(KPXAdsType kind, int ID, bool isEarned) {
    // Dropped before the manager is told, because the callback it runs may already ask for the
    // next ad of this unit.
    requestingStatus.erase(getPlacementAd(ID));
    kind == KPXAdsType::AdsReward ? adsMgr()->callEndRewardAdsDelegate(ID, isEarned)
                                  : adsMgr()->callEndInterstitialAdsDelegate(ID);
}

void MediationVelqoAds::queueNextLoad(KPXAdsType kind, int ID) {
    kind == KPXAdsType::AdsReward ? requestRewardAds(ID) : requestInterstitialAds(ID);
}

void MediationVelqoAds::reportFailure(const AdEvent& event) {
    const auto& error = event.error;
    const std::string text =
        error ? error->mediatedNetworkMessage + "\n" + error->message + "\nCode: " + error->code : "Unknown";
    KPX::e(service_->platformName() + (event.kind == KPXAdsType::AdsReward ? " R" : " I") +
           " Error message: " + text);
    saveErrorFor(event.kind, text);
}

void MediationVelqoAds::LogSuccessEvent(const std::optional<AdInfo>& adInfo) const {
    if (!adInfo) return;
    const std::string revenue = numberText(adInfo->revenue);
    // Without analytics only the log line below is left.
    if (analytics()) {
        analytics()->logAdsImpression({{"ad_platform", service_->platformName()},
                                       {"ad_source", adInfo->networkName},
                                       {"ad_format", adInfo->format},
                                       {"currency", "USD"},
                                       {"value", revenue},
                                       {"precision", adInfo->revenuePrecision}});
    }
    if (!KPX::isRelease()) KPX::i("AD INFO: " + adInfo->networkName + ", " + adInfo->format + ", " + revenue);
}

}  // namespace ombrila
