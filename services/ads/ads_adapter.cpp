/*
 * Looks up ad units and placement IDs in the settings' table, and holds load requests until a
 * timed pass hands them to the network. Interstitial and rewarded requests wait in separate
 * queues. A rewarded request also notifies the manager's listeners at once, before any load has
 * started.
 */
#include "services/ads/ads_adapter.h"

#include "engine/engine.h"
#include "framework/core/game_settings.h"
#include "framework/core/kpx.h"
#include "services/ads/ads_manager.h"

namespace ombrila {

const std::string& KPXAdsBase::getPlacementAd(int ID) {
    for (const auto& [placement, unit] : KPXGameSettings::dictAdUnitIds) {
        if (placement == ID) return unit;
    }
    KPX::e("Missing placement for ID " + std::to_string(ID));
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string none;
    return none;
}

int KPXAdsBase::getAdID(const std::string& unit) {
    for (const auto& [placement, itsUnit] : KPXGameSettings::dictAdUnitIds) {
        if (itsUnit == unit) return placement;
    }
    KPX::e("Missing ad ID for unit " + unit);
    return -1;
}

void KPXAdsBase::requestRewardAds(int ID) {
    addRequestForRewardedAds(ID);
    callRewardLoadedDelegate();
}

void KPXAdsBase::callRewardLoadedDelegate() {
    if (KPXAdsMgr* manager = adsMgr()) manager->callUpadateRewardAdsAvability();
}

void KPXAdsBase::updateAdsRequestQueue() {
    toRequestTimeInS -= engine().time().unscaledDelta;
    if (toRequestTimeInS > 0) return;
    _callRequestAdsFor(requestInterstitialAdsList, /*isReward=*/false);
    _callRequestAdsFor(requestRewardAdsList, /*isReward=*/true);
    // Set afresh rather than added to, so one long frame cannot bring on several passes.
    toRequestTimeInS = kSecondsBetweenPasses;
}

// Drops IDs whose ad is ready and stops at the first load that starts. With 3, 5 and 7 queued and
// 3 ready, 3 is dropped, 5 starts loading and 7 waits for the next pass.
void KPXAdsBase::_callRequestAdsFor(std::deque<int>& queue, bool isReward) {
    while (!queue.empty()) {
        const int ID = queue.front();
        queue.pop_front();
        if (isReward ? forceRequestRewardAds(ID) : forceRequestInterstitialAds(ID)) return;
    }
}

void KPXAdsBase::saveErrorFor(KPXAdsType kind, std::string text) {
    if (std::string* last = lastErrorOf(*this, kind)) *last = std::move(text);
}

std::string KPXAdsBase::errorFor(KPXAdsType kind) const {
    const std::string* last = lastErrorOf(*this, kind);
    return last ? *last : std::string{};
}

KPXAdsMgr* KPXAdsBase::adsMgr() {
    return KPXAdsMgr::Instance();
}

KPXAnalytics* KPXAdsBase::analytics() {
    return KPX::analytics();
}

}  // namespace ombrila
