/*
 * Ties the switches to the state they stand for. getCustomState reads that state from the services
 * and preferences, and updateCustomState passes the player's change on to them, so the switches
 * here hold no copy of their own.
 */
#include "game/screens/settings/switches.h"

#include "framework/core/kpx.h"
#include "framework/core/save/savable_game_config.h"
#include "framework/ui/controls/button.h"
#include "game/screens/sounds.h"
#include "services/consent/permissions.h"
#include "services/game/game_ads.h"
#include "services/game_center/game_center.h"

namespace ombrila {

namespace {

constexpr const char* kRefusal = KPXGameCenter::SETTINGS_DONT_ASK_SIGN_AGAIN;

}  // namespace

void SettingsSwitch::whenAwake() {
    VelqoToogleButtonScript::whenAwake();
    node().get<KPXButton>()->addOnClickDelegate(withClick([this] { onClickedChangeButtonState(); }));
}

bool GameServicesSwitch::getCustomState() {
    const KPXGameCenter* services = KPX::gameCenter();
    // Both conditions count: a stored refusal of 1 shows the switch off even while the player is
    // still connected, and no entry reads as 0, no refusal.
    return services && services->isPlayerConnected() && KPX::settingsGet(kRefusal, 0) <= 0;
}

void GameServicesSwitch::updateCustomState(bool isOn) {
    KPXGameCenter* services = KPX::gameCenter();
    // Nothing can be changed without services, so the switch is redrawn from getCustomState, which
    // is then false.
    if (!services) return refreshButtonStatus();
    if (!isOn) {
        KPX::settingsSave(kRefusal, 1);
        return services->signOut({});
    }
    // Removed before signing in, or getCustomState would stay false even after a success.
    KPX::settingsDelete(kRefusal);
    // The outcome is recorded just after the callback; a failure then puts the switch back.
    const Action refresh = whileAlive(*this, [this] { refreshButtonStatus(); });
    services->signIn([refresh] { KPX::runOnMain(refresh); });
}

bool TrackingSwitch::getCustomState() {
    return KPX::conf()->isTrackingEnabled;
}

void TrackingSwitch::updateCustomState(bool isOn) {
    KPX::permissions()->reviseTracking(isOn);
    GameAds::get()->setTrackingStatus(isOn);
}

}  // namespace ombrila
