// The root's calls on the services. A scene may lack any of them.

#include "framework/core/kpx.h"
#include "framework/core/save/savable_game_config.h"
#include "framework/core/utils/utils.h"
#include "services/analytics/analytics.h"
#include "services/cloud/assets.h"
#include "services/cloud/cloud.h"
#include "services/consent/permissions.h"
#include "services/game_center/game_center.h"
#include "services/net/connectivity.h"
#include "services/notifications/notifications.h"
#include "services/promotion/our_ads.h"

namespace ombrila {

// Looks the services up on the root's own node. A missing one leaves its pointer null, which is
// why the calls below test it first; they must come after this one.
void KPX::findServices() {
    permissionsGame = node().get<KPXPermissions>();
    analyticsGame = node().get<KPXAnalytics>();
    gameCenterGame = node().get<KPXGameCenter>();
    cloudGame = node().get<KPXCloud>();
    assetsGame = node().get<KPXAssets>();
    localNotificationGame = node().get<KPXLocalNotifications>();
}

void KPX::probeInternet() {
    KPXDataRequestUtils::forceCheckInternetConnection();
}

void KPX::probeInternetUnlessBusy() {
    KPXDataRequestUtils::checkInternetConnection();
}

// Both paths reach `allowActionGoNext`: at once without a cloud, else when the fetch reports back.
// Dropping either would leave the opening waiting.
void KPX::fetchRemoteSettings() {
    if (!cloudGame) return allowActionGoNext();
    cloudGame->fetchNewRemoteConfig([this] {
        if (KPXUtils::isEditor()) e("fetchNewRemoteConfig - finished!!");
        allowActionGoNext();
    });
}

// The asset service and the notifications are looked up above but not awakened here.
void KPX::initAwakeAllManagers() {
    if (permissionsGame) permissionsGame->onAwake();
    if (analyticsGame) analyticsGame->onAwake();
    if (gameCenterGame) gameCenterGame->onAwake();
    if (cloudGame) cloudGame->onAwake();
}

void KPX::signInToGameServices() {
    if (!gameCenterGame) return;
    // The status is read when the sign-in reports back, not when it is requested.
    gameCenterGame->signIn([this] {
        i("Finished game center sign in with status " + textForm(gameCenterGame->isPlayerConnected()));
    });
}

void KPX::initIsForceGameUpdateNeeded() {
    // Two answers must agree: the update is demanded and this version is not the latest. Without a
    // cloud the game goes on as it is.
    if (!cloudGame || !cloudGame->isForceToUpdateApp() || cloudGame->isLatestVersion()) return;
    i("We need to update the game!!!");
    onForceNeedGameUpdate(cloudGame->getStoreLink());
    forceEndAppOpening();
}

void KPX::passOnTrackingConsent() {
    // `configGame` is not tested, so it has to be set before this is called with analytics
    // present.
    if (analyticsGame) analyticsGame->updateTrackingStatus(configGame->isTrackingEnabled);
}

void KPX::track(const std::string& eventName) {
    KPXAnalytics::trackIfPresent(eventName);
}

void KPX::trackFirstStart() {
    if (analyticsGame) analyticsGame->logFirstStartGame();
}

void KPX::askForConsent(Action next) {
    // Without the service nobody is asked and the start goes on directly, so `next` must not be
    // empty.
    permissionsGame ? permissionsGame->showTermsOfPrivacy(std::move(next)) : next();
}

void KPX::offerPromotion(Action next) {
    // It removes itself after a showing, so a later session of the run may find none.
    KPXOurAds::ads() ? KPXOurAds::ads()->showAds(std::move(next)) : next();
}

void KPX::handleOpeningNotification() {
    if (localNotificationGame) localNotificationGame->checkNotificationForLater();
}

}  // namespace ombrila
