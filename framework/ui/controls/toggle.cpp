/*
 * Keeps a two-state button in step with one boolean of the player's settings. Enabling or starting
 * the component pulls the setting into `btnState` and shows the matching node. A click goes the
 * other way: it flips `btnState`, shows it and writes it back through the pointer from
 * `boundSetting`. Music and custom switches then act on the new value, while a one-way button just
 * reports its id.
 */
#include "framework/ui/controls/toggle.h"

#include "framework/core/kpx.h"
#include "framework/core/save/savable_game_config.h"
#include "framework/ui/controls/button.h"
#include "framework/ui/sound/sound_facade.h"

namespace ombrila {
namespace {

// Off calls `stopAll` as well as `stopMusic`, so it reaches further than the music.
void followMusicSwitch(bool isOn) {
    KPXFactorySound* sound = KPXFactorySound::factory();
    if (!sound) return;
    if (isOn) return sound->updateMusicFromSettings(true);
    sound->stopMusic();
    sound->stopAll();
}

}  // namespace

void KPXToogleButtonScript::whenAwake() {
    if (auto* button = node().get<KPXButton>()) {
        button->addOnClickDelegate([this] { onClickedChangeButtonState(); });
        button->disableAnimation();
    }
}

// Points into the live config, so one lookup serves both reading and writing. It is null while
// there is no `KPX` or config, and for the custom and one-way types.
bool* KPXToogleButtonScript::boundSetting() const {
    KPXSavableGameConfig* config = KPX::instance() ? KPX::conf() : nullptr;
    if (!config) return nullptr;
    switch (buttonType) {
        case KPXButtonToogleType::soundButton: return &config->isSound;
        case KPXButtonToogleType::musicButton: return &config->isMusic;
        case KPXButtonToogleType::vibrateButton: return &config->isVibrate;
        case KPXButtonToogleType::notificationButton: return &config->isNotification;
        case KPXButtonToogleType::adsTargetingButton: return &config->isTrackingEnabled;
        case KPXButtonToogleType::customButton:
        case KPXButtonToogleType::oneWayButton: break;
    }
    return nullptr;
}

void KPXToogleButtonScript::readState() {
    // With no bound setting, `btnState` keeps its last value.
    if (const bool* setting = boundSetting()) btnState = *setting;
    if (buttonType == KPXButtonToogleType::customButton) btnState = getCustomState();
}

void KPXToogleButtonScript::refreshButtonStatus() {
    if (turnOff) return turnOffBtn();
    readState();
    updateButtonStateWithoutNotify(btnState);
}

void KPXToogleButtonScript::updateButtonStateWithoutNotify(bool on) {
    btnState = on;
    if (btnEnable) btnEnable->setActive(on);
    if (btnDisable) btnDisable->setActive(!on);
}

void KPXToogleButtonScript::onClickedChangeButtonState() {
    if (!turnOff) changeButtonState();
}

void KPXToogleButtonScript::changeButtonState() {
    if (buttonType == KPXButtonToogleType::oneWayButton) {
        updateButtonStateWithoutNotify(true);
        // Calls a copy, so the handler may replace or clear the delegate while it runs.
        if (const auto report = delegateOnChangeAction) report(btnID);
        return;
    }
    updateButtonStateWithoutNotify(!btnState);
    if (bool* setting = boundSetting()) *setting = btnState;
    // Comes after the write, so code that reads the setting from here on sees the new value.
    if (buttonType == KPXButtonToogleType::musicButton) followMusicSwitch(btnState);
    if (buttonType == KPXButtonToogleType::customButton) updateCustomState(btnState);
}

void KPXToogleButtonScript::turnOffBtn() {
    // Read first: a stale false would skip the flip below and leave the setting on.
    readState();
    if (btnState) changeButtonState();
    updateButtonStateWithoutNotify(false);
}

}  // namespace ombrila
