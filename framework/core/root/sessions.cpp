#include "framework/core/files/files_utils.h"
#include "framework/core/game_settings.h"
#include "framework/core/jobs/thread.h"
#include "framework/core/kpx.h"
#include "framework/core/log/attempt.h"
#include "framework/core/log/console.h"
#include "framework/core/save/savable_game_config.h"
#include "framework/core/utils/utils.h"

namespace ombrila {
namespace {

constexpr int kFirstScreenDelayMs = 50;
constexpr int kSecondsBetweenInternetChecks = 60;
constexpr const char* kLeftAtKey = "session_time";
constexpr const char* kInternetCheckedAtKey = "lastInternetCheck";

/// At once and at any level: a game in the background may be killed without notice.
void logForced(std::string_view entry) {
    KPXFilesUtils::attachToLog(entry, /*alwaysSave=*/true);
}

}  // namespace

void KPX::_onStartNewSession(bool isFreshStart, int sceneId) {
    onStartedNewSession(isFreshStart, sceneId,
                        whileAlive(*this, [=, this] { _startGameLast(isFreshStart, sceneId); }));
}

void KPX::_startGameLast(bool isFreshStart, int sceneId) {
    askForConsent(whileAlive(*this, [=, this] {
        runOnMain(startAds);
        offerPromotion(whileAlive(*this, [=, this] { completeSessionStart(isFreshStart, sceneId); }));
    }));
}

void KPX::completeSessionStart(bool isFreshStart, int sceneId) {
    trackFirstStart();
    configGame->incrementSession();
    KPXGameSettings::isGameStarted = true;
    saveGame();
    KPXThread::onPostStart(*this, kFirstScreenDelayMs, [=, this] {
        justStartGame(isFreshStart, sceneId);
        isFirstScreenShown_ = true;
        handleOpeningNotification();
    });
}

void KPX::whenPaused(bool isPaused) {
    if (instance() != this) return;
    try {
        handlePause(isPaused);
    } catch (const std::exception& error) {
        console::write(error);
        exc(error, "Error in the pause handler");
        logForced("E: The pause handler failed fatally");
    }
}

void KPX::handlePause(bool isPaused) {
    tellAdsOfPause(isPaused);
    // The system may end a game in the background without a word, also one that is starting.
    if (isPaused) waitUntilSaved();
    if (!KPXGameSettings::isGameStarted) return;
    const bool isAdOpen = isWatchingAd();
    if (isAdOpen) logForced("I: Watching ads...");
    if (isPaused) return goToBackground();
    returnFromBackground();
    if (!isAdOpen) startSessionAfterLongAbsence();
}

void KPX::goToBackground() {
    KPXGameSettings::isInBackground = true;
    KPXUtils::updateTime(0);
    settingsSave(kLeftAtKey, KPXUtils::getTimeInMinutesAsInt());
    logForced("I: Going to the background");
    onGameIsInactive(activeSceneId());
    waitUntilSaved();
}

void KPX::returnFromBackground() {
    KPXGameSettings::isInBackground = false;
    checkInternetConnection();
    // Under an ad, time stands until the ad ends.
    if (onGameIsActive(activeSceneId()) && !isWatchingAd()) KPXUtils::updateTime(1);
}

void KPX::startSessionAfterLongAbsence() {
    const int now = KPXUtils::getTimeInMinutesAsInt();
    const std::int64_t minutesAway = std::int64_t{now} - settingsGet(kLeftAtKey, now);
    logForced("I: Going from background");
    logForced("I: Time from last session: " + std::to_string(minutesAway));
    if (minutesAway <= mainSettingsGame->timeInMinutesToStartNewSession) return;

    currentSessionStartTime = KPXUtils::getTimeInSecondsAsInt();
    KPXGameSettings::isFirstOpen = false;
    logForced("I: Starting a new session");
    _onStartNewSession(/*isFreshStart=*/false, activeSceneId());
}

void KPX::whenQuit() {
    if (instance() != this) return;
    stopRoutines();
    // A game that marked itself as closing, as after erasing the player, has nothing left to save.
    if (!KPXGameSettings::isClosing) attempt("Error in the quit handler", [this] { onQuit(); });
    waitUntilSaved();
    KPXGameSettings::isClosing = true;
    KPXFilesUtils::flushLog();
}

void KPX::checkInternetConnection() {
    const std::int64_t checkedAt = settingsGet(kInternetCheckedAtKey, 0);
    const std::int64_t secondsSince = KPXUtils::getTimeInSecondsAsInt() - checkedAt;
    // A time ahead of the clock means that the clock was set back, not that a check is recent.
    if (secondsSince >= 0 && secondsSince < kSecondsBetweenInternetChecks) return;
    startInternetCheck([] { settingsSave(kInternetCheckedAtKey, KPXUtils::getTimeInSecondsAsInt()); });
}

void KPX::forceCheckInternetConnection() {
    startInternetCheck({});
}

void KPX::startInternetCheck(Action finish) {
    KPXThread::onStart(probeInternetUnlessBusy, std::move(finish));
}

}  // namespace ombrila
