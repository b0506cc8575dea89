/*
 * Starts, pauses and clears the screens of a game. startGame picks the tutorial or the normal
 * start through the subclass's hooks, and hideAllWindows hands the hiding to the main thread, with
 * isWorking letting one request through at a time.
 */
#include "framework/ui/panels/ui_controller.h"

#include "engine/engine.h"
#include "framework/core/game_settings.h"
#include "framework/core/utils/utils.h"
#include "framework/ui/panels/launch_panel.h"

namespace ombrila {
namespace {

constexpr float kFastestPausedScale = 0.01f;
constexpr const char* kLogRule = ">>>>>>>>>>>>>";

}  // namespace

// KPXUIController::UI calls this after storing the instance, so onAwake reaches the subclass and
// may itself call UI().
void KPXUIControllerBase::begin() {
    hideAllWindows();
    onAwake();
}

void KPXUIControllerBase::startGame(bool isFreshStart) {
    if (isFreshStart) {
        KPXUtils::updateTime(1);
        hideAllWindows();
    }
    // Hidden on its own because hideAllIfExist leaves the launch panel out.
    KPXLaunchUI::hide();

    const bool isFirstOpen = KPXGameSettings::isFirstOpen;
    KPX::i(kLogRule);
    KPX::w(isFirstOpen ? "First Open -> go to the tutorial!"
                       : "Lets play new session! Fresh: " + textForm(isFreshStart));
    KPX::i(kLogRule);
    isFirstOpen ? justStartGameFirst() : justStartGameNormal(isFreshStart);
}

void KPXUIControllerBase::hideAllWindows() {
    if (isWorking.exchange(true)) return;
    KPX::runOnMain(whileAlive(*this, [this] {
        // The flag falls only after the hiding, so requests made meanwhile are merged into this
        // one.
        KPX::hideAllIfExist();
        isWorking = false;
    }));
}

void KPXUIControllerBase::pauseGame() {
    KPXUtils::updateTime(0);
}

void KPXUIControllerBase::resumeGame() {
    KPXUtils::updateTime(1);
    KPX::checkInternetConnection();
}

bool KPXUIControllerBase::isGamePaused() {
    return engine().time().scale <= kFastestPausedScale;
}

void KPXUIControllerBase::showWaitingUI() {
    KPX::startFreezeUI();
}

void KPXUIControllerBase::hideWaitingUI() {
    KPX::stopFreezeUI();
}

}  // namespace ombrila
