/*
 * Fills the static settings of a run from the component's fields, puts them back to their
 * defaults, and guards the text that threads share with a mutex.
 */
#include "framework/core/game_settings.h"

#include "engine/base/run_end.h"
#include "framework/core/kpx.h"
#include "framework/core/log/console.h"
#include "framework/core/log/log_controller.h"

namespace ombrila {
namespace {

const OnRunEnd resetStatics{[] {
    using S = KPXGameSettings;
    // These repeat the initial values in the header. A static added there needs a line here too,
    // or its last value stays in place.
    S::versionType = KPXVersionType::Test;
    S::deviceType = KPXDeviceForceType::Auto;
    S::gameSavePath.clear();
    S::encryptVector = {};
    S::cloudStorageURL.clear();
    S::advertiseUtilsDictionaryValues.reset();
    S::Mediation_SDK_Key.clear();
    S::dictAdUnitIds.clear();
    S::alwaysSkipOurAds = false;
    S::autoSetAutoFont = true;
    S::KPXStatus.set({});
    S::isChecking = false;
    S::isInternet = true;
    S::wasConnectedToServices = false;
    S::isFirstOpen = false;
    S::isGameStarted = false;
    S::isInBackground = false;
    S::isClosing = false;
}};

}  // namespace

void SharedText::set(std::string text) {
    const std::lock_guard lock{mutex_};
    text_ = std::move(text);
}

std::string SharedText::get() const {
    const std::lock_guard lock{mutex_};
    return text_;
}

bool SharedText::refresh(std::string& copy) const {
    const std::lock_guard lock{mutex_};
    // Compared and copied under one lock, so `copy` receives one complete text even while another
    // thread is setting the next.
    if (copy == text_) return false;
    copy = text_;
    return true;
}

std::string KPXGameSettings::getUserID() {
    return KPX::UniqueID();
}

void KPXGameSettings::onAwake() {
    KPX::i("Init Game Settings...");
    deviceType = gameDeviceType;
    versionType = gameVersionType;
    encryptVector = cipher::vectorSetting("defaultSaveVector");
    if (KPX::isRelease()) setAsRelease();
    // Comes last, so that the game's hook can replace what was set above, such as encryptVector.
    onCreateStartGameSettings();
}

void KPXGameSettings::setAsRelease() {
    gameVersionType = KPXVersionType::Release;
    KPXLogController::logLevel = KPXLogLevel::Error;
    console::switchOff();
}

}  // namespace ombrila
