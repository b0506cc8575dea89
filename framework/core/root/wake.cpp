/*
 * Brings the game's root object to life, once per run. init claims the single instance, and
 * whenAwake then prepares the save folder, settings, player, content and language before it queues
 * the start steps. The order matters: later calls use pointers and paths that earlier ones set,
 * such as configGame from loadPlayer.
 */
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/errors.h"
#include "engine/engine.h"
#include "framework/core/files/files_utils.h"
#include "framework/core/game_settings.h"
#include "framework/core/interface_root.h"
#include "framework/core/kpx.h"
#include "framework/core/save/savable_game_config.h"
#include "framework/core/utils/utils.h"

namespace ombrila {

void KPX::whenAwake() {
    if (!init()) return;
    prepareSaveFolder();
    findServices();
    wakeSettings();
    findFontManager();
    loadPlayer();
    // Kept for queueStartSteps, which uses it to decide how the remote settings step runs.
    const bool waitsForRemoteSettings = registerContent();
    currentSessionStartTime = KPXUtils::getTimeInSecondsAsInt();
    logScreen();
    prepareLanguage();
    i("Set default settings...");
    setDefaultSettings();
    queueStartSteps(waitsForRemoteSettings);
    onAwake();
    showLaunchPanel();
}

bool KPX::init() {
    // A second root destroys its own node, and false makes whenAwake stop before it touches shared
    // state.
    if (_instance) {
        node().destroy();
        return false;
    }
    _instance = this;
    setErrorHandler([](std::string_view what) { exc(std::runtime_error(std::string(what)), what); });
    i("========= START KPX GAME ========");
    return true;
}

void KPX::prepareSaveFolder() {
    // Joining with "" adds a closing separator, so "saves" becomes "saves/" and a file name can
    // follow directly.
    KPXGameSettings::gameSavePath = (engine().saveFolder() / "").string();
    KPXFilesUtils::CreateFolder(KPXFilesUtils::pathOf("data"));
    KPXFilesUtils::createNewLogFile();
}

void KPX::wakeSettings() {
    // Settings already attached to the node are used; a fresh component is added only if there are
    // none.
    mainSettingsGame = node().get<KPXGameSettings>();
    if (!mainSettingsGame) mainSettingsGame = &node().add<KPXGameSettings>();
    mainSettingsGame->onAwake();
}

void KPX::loadPlayer() {
    i("Created base scripts. Started loading config");
    KPXGameSettings::isFirstOpen = loadConfig();
    // loadConfig catches its own errors and may leave no config, but attachID and prepareLanguage
    // dereference it.
    if (!configGame) configGame = createNewGameConfig();
    attachID();
    // Called for its effect: it fills the cached countryCode, and the result is dropped.
    country();
}

bool KPX::registerContent() {
    if (fontManager) addAvailableFonts(*fontManager);
    addAvailableLangauges();
    return addAvailableData(*dataGame);
}

void KPX::logScreen() {
    i(fmt::format("UI Resolution {}x{}", KPXRoot::getWidthUI(), KPXRoot::getHeightUI()));
    i(fmt::format("Default resolution {}x{}", KPXUtils::getWidth(), KPXUtils::getHeight()));
    i("Is tablet: " + textForm(KPXUtils::isBigScreen()));
}

void KPX::prepareLanguage() {
    loadTexts();
    configGame->recountGameConfigTimes();
    i("Recounting game config times...");
    i("Awaking managers..");
    selectFont();
}

void KPX::setDefaultSettings() {
    Device::FrameSettings& frames = engine().device().frameSettings;
    if (KPXUtils::isEditor()) {
        frames = {.verticalSyncEvery = 2, .targetFrameRate = 30, .anisotropicFiltering = false};
    } else if (KPXUtils::isiOS() || KPXUtils::isAndroid()) {
        frames = {.verticalSyncEvery = 1, .targetFrameRate = 60, .anisotropicFiltering = true};
    }
    // Must follow the assignments above, which replace the whole struct and would reset this
    // field. Other platforms keep their remaining frame settings.
    frames.neverSleep = true;
}

}  // namespace ombrila
