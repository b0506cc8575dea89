// The root's calls on the ads manager, which may be absent.

#include "framework/core/kpx.h"
#include "services/ads/ads_manager.h"

namespace ombrila {

void KPX::startAds() {
    if (KPXAdsMgr* ads = KPXAdsMgr::Instance()) ads->initAds();
}

void KPX::tellAdsOfPause(bool isPaused) {
    KPXAdsMgr::onApplicationPause(isPaused);
}

bool KPX::isWatchingAd() {
    return KPXAdsMgr::isAdsOpen();
}

}  // namespace ombrila
