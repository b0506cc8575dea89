/*
 * Runs start-up as a chain of steps kept in actionList. goGame settles the language first, then
 * nextActionList runs one step and passes on to the next index, on the main thread directly or
 * through _runThread on a worker. A step that throws breaks the chain, and restartGoGame can take
 * it up again. Going past the last step starts the first session.
 */
#include "engine/engine.h"
#include "framework/core/game_settings.h"
#include "framework/core/jobs/thread.h"
#include "framework/core/kpx.h"
#include "framework/core/log/attempt.h"

namespace ombrila {
namespace {

constexpr int kLaunchDelayMs = 200;
constexpr int kStepPollMs = 10;
// The index of initIsInternet in actionList. It must stay the first step queued, because
// restartGoGame skips the check by starting at index 1.
constexpr int kInternetStep = 0;

}  // namespace

void KPX::addStartAction(Action actionToDo, bool isMainThread, bool needWaitForFinish) {
    actionList.emplace_back(std::move(actionToDo), isMainThread, needWaitForFinish);
}

void KPX::queueStartSteps(bool waitsForRemoteSettings) {
    addStartAction([this] { initIsInternet(); });
    // If the game waits for the settings, this step goes through _runThread, where the chain can
    // be held until canActionGoNext is set. Otherwise the chain moves on as soon as the fetch is
    // queued.
    addStartAction([this] { initFetchRemoteSettingsConfig(); }, /*isMainThread=*/!waitsForRemoteSettings);
    addStartAction([this] { initAwakeAllManagers(); });
    addStartAction([this] { initGameCenter(); });
    addStartAction(initPrintStatusInfo);
    addStartAction([this] { initIsForceGameUpdateNeeded(); });
}

void KPX::initIsInternet() {
    updateStatus("Checking internet connection...");
    probeInternet();
    if (KPXGameSettings::isInternet) return;
    i("No internet connection!!!");
    onForceInternetConnection();
    // Throws, so the chain stops here and no later step runs offline.
    forceEndAppOpening();
}

void KPX::initFetchRemoteSettingsConfig() {
    updateStatus("Checking remote settings...");
    runOnMain([this] { fetchRemoteSettings(); });
}

void KPX::initGameCenter() {
    updateStatus("Initializing game center...");
    signInToGameServices();
}

void KPX::initPrintStatusInfo() {
    const std::string rule(47, '=');
    updateStatus("Initializing game...");
    i(rule);
    i(std::string("Current app version: ") + Engine::applicationVersion());
    i(rule);
}

void KPX::goGame() {
    passOnTrackingConsent();
    i("Start the game!!");
    KPXThread::onPostStart(*this, kLaunchDelayMs, [this] { settleLanguage([this] { beginStartSteps(); }); });
}

void KPX::beginStartSteps() {
    track("openingTheGame");
    nextActionList(kInternetStep);
}

void KPX::restartGoGame(bool forceCheckingInternet) {
    nextActionList(forceCheckingInternet ? kInternetStep : kInternetStep + 1);
}

void KPX::nextActionList(int id) {
    // With six steps, ids 0 to 5 run and id 6 starts the game.
    if (id < 0 || id >= std::ssize(actionList)) return onGameStarted();
    // A copy, because a step may add steps.
    const KPXActionStartScript step = actionList[id];
    if (!step.isMainThread) {
        _runThread(step.actionToDo, step.needWaitForFinish, [this, id] { nextActionList(id + 1); });
    } else if (attempt("Stopped with exception", step.actionToDo)) {
        nextActionList(id + 1);
    } else {
        e("Stop starting the game");
    }
}

void KPX::_runThread(Action action, bool needWaitForFinish, Action next) {
    // Shared by the worker and the finishing callback: a failed action clears it, and the callback
    // then does not call next.
    const auto waits = std::make_shared<bool>(needWaitForFinish);
    const auto work = [this, action = std::move(action), waits] {
        try {
            action();
        } catch (const std::exception&) {
            w("Stop starting the game from thread");
            *waits = false;
        }
        // The action's return does not end a waiting step; canActionGoNext does, which lets a step
        // finish with work it has queued elsewhere.
        while (*waits && !canActionGoNext) {
            if (!KPXThread::wait(kStepPollMs)) return;
        }
    };
    // Not on the worker: one that started late could wipe out the go-ahead of a later step.
    canActionGoNext = false;
    KPXThread::onStart(*this, work, [waits, next] {
        if (*waits) next();
    });
    // A step that need not be waited for passes on at once. Its callback finds waits false, so
    // next is not called twice, and its failure does not stop the chain.
    if (!needWaitForFinish) next();
}

void KPX::onGameStarted() {
    i("Finish preparing the game - start game!");
    track("successOpeningTheGame");
    _onStartNewSession(/*isFreshStart=*/true, activeSceneId());
}

void KPX::forceEndAppOpening() {
    throw ForceEndStartException{};
}

void KPX::updateStatus(const std::string& newStatus) {
    i(newStatus);
    KPXGameSettings::KPXStatus.set(newStatus);
}

}  // namespace ombrila
