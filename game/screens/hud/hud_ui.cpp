/*
 * Runs the level screen's life cycle: creation, entry, preparing and starting a level, and exit.
 * `goWithLevel` resets the grid, the wheel and the balloons at once and starts them shortly
 * afterwards through `startLevel`. `playHideGameAnim` finishes them, plays the exit and keeps the
 * pending job in `leaving`, which a new level cancels and which other callbacks read to tell that
 * the screen is on its way out.
 */
#include "game/screens/hud/hud_ui.h"

#include <utility>

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "framework/core/jobs/frame_timer.h"
#include "framework/core/jobs/thread.h"
#include "framework/core/utils/utils.h"
#include "framework/ui/animation/particle_groups.h"
#include "framework/ui/controls/button.h"
#include "game/board/grid/grid_manager.h"
#include "game/board/wheel/wheel_manager.h"
#include "game/model/gc.h"
#include "game/screens/balloon/balloon.h"
#include "game/screens/effects/coin_counter.h"
#include "game/screens/flow/freeze_invisible_ui.h"
#include "game/screens/hints/letter_buttons.h"
#include "game/screens/hints/video_button.h"
#include "game/screens/hud/height_ratio.h"
#include "game/screens/hud/warning.h"
#include "game/screens/sounds.h"
#include "game/screens/widgets/fades.h"
#include "game/screens/widgets/slides.h"
#include "services/game/game_ads.h"

namespace ombrila {

namespace {

// Leaves time between resetting the board and starting it. The freeze ends at 400 ms from the same
// moment, so it covers about 350 ms of the started level.
constexpr int kStartDelayMs = 50;
/// Covers the grid's appear wave.
constexpr int kFreezeAfterStartMs = 400;

}  // namespace

// The panel is built on the first call, and later calls return the same one for as long as
// `_gameUI` holds it.
GameHudUI* GameHudUI::create() {
    if (!_gameUI) _gameUI = KPXGuiPanelInterface::create<GameHudUI>(kName);
    return _gameUI.get();
}

// The components are looked up first because the steps below use them. The balloons, the wheel and
// the grid are created once here, then reset and started for each level.
void GameHudUI::onAwake(KPXData& /*data*/) {
    gameHeightRatio = node().get<GameHeightRatio>();
    paidFreeButtonScript = node().get<PaidFreeButtonScript>();
    balloonCtrl = node().get<BalloonController>();
    freeHintScritpt = btnAds->node().get<FreeAdsButtonCheckerScript>();
    animRandomiseBtn = btnRandomize->node().parent()->get<AnimFadeObject>();
    animRandomiseBtn->stopAndReset();
    bindButtons();
    stopWinParticle();

    balloonCtrl->create();
    letterInputMgr->create();
    gameMapMgr->create();

    paidFreeButtonScript->onUpdateButtons();
    GameAds::get()->addRewardedListener(this);
    btnUnlockWord->node().setActive(false);
}

void GameHudUI::onShowUpdate() {
    coinCounter->resetCounterValue();
    stopShineAllEffects();
    refreshUIButtons(false);
}

void GameHudUI::onShowLateUpdate() {
    GC::FS().updateMusic();
}

// The entry and the exit move the same node, so the opposite animation is stopped before this one
// plays. `onAnimationHide` does the same the other way round.
int GameHudUI::onAnimation() {
    topButtonsHideAnim->onStop();
    topButtonsAnim->onPlay();
    for (AnimationButtonsBase* slide : animButtonList) slide->play();
    animRandomiseBtn->play(0.4f, 0, 1, 0.2f);
    return 0;
}

int GameHudUI::onAnimationHide() {
    topButtonsAnim->onStop();
    topButtonsHideAnim->onPlay();
    for (AnimationButtonsBase* slide : animButtonList) slide->playReverted();
    animRandomiseBtn->play(0.3f, 1, 0, 0);
    return 0;
}

// `leaving` is emptied before anything else, so a level that starts during an exit is not taken
// for one that is ending. A null level leads to the menu, but only after the old exit has been
// cancelled, or both exits would run.
void GameHudUI::goWithLevel(const LevelPtr& activeLvl) {
    if (const KPXThread::Ptr exit = std::exchange(leaving, nullptr)) {
        // The last level's exit, were it still playing, would take this one off the screen.
        exit->Abort();
        // The cancelled exit had already begun to slide the controls away, so they are brought in
        // again.
        onAnimation();
    }
    if (!activeLvl) return leaveForMenu();

    const int id = activeLvl->lvlID;
    KPX::i(fmt::format("Preparing level {}", id));
    tutorialDelegateForDictionary = nullptr;
    FreezeInvisibleUI::show();
    hideTutorialHand();
    stopWinParticle();
    gameMapMgr->reset(activeLvl);
    letterInputMgr->reset(activeLvl);
    balloonCtrl->reset(activeLvl);

    KPX::i(fmt::format("Starting level {}", id));
    KPXUtils::updateTime(1);
    GC::FS().playStartLevel();
    KPXSyncThread::onPostStart(kStartDelayMs, whileAlive(*this, [this, id] { startLevel(id); }));
    // Whatever has become of this screen, or nothing would lift the freeze.
    KPXSyncThread::onPostStart(kFreezeAfterStartMs, FreezeInvisibleUI::hide);
}

// Does nothing if the screen was switched off during the delay. The height is updated first so
// that the grid and the wheel start with their areas already sized.
void GameHudUI::startLevel(int levelId) {
    if (!node().isActiveInScene()) return;
    gameHeightRatio->callHeightUpdate();
    gameMapMgr->start();
    letterInputMgr->start();
    balloonCtrl->start();
    refreshUIButtons(false);
    GameAds::get()->updateBannerVisibility();
    GC::save();
    KPX::i(fmt::format("Level {} is ready to play!", levelId));
}

// Locks input and does not release it: that is left to `endDel` or to whoever starts the next
// step. The grid's finishing time sets how long the screen stays up before `onHide`.
void GameHudUI::playHideGameAnim(bool isGameWon, Action endDel) {
    GC::blockInput = true;
    const int exitMs = goFinish(isGameWon);
    onAnimationHide();
    leaving = KPXThread::onPostStart(exitMs, whileAlive(*this, [this, endDel = std::move(endDel)] {
                                         // Cleared before `endDel` runs, so that if it starts a
                                         // new level, `goWithLevel` finds no exit to cancel.
                                         leaving = nullptr;
                                         closeAllTutorialDialogs();
                                         onHide();
                                         if (endDel) endDel();
                                     }));
}

// Returns the grid's time in milliseconds; the wheel and the balloons finish without adding to it.
int GameHudUI::goFinish(bool isGameWon) {
    const int exitMs = gameMapMgr->finish(isGameWon);
    letterInputMgr->finish();
    balloonCtrl->finish();
    warningScript->reset();
    hideTutorialHand();
    GameAds::get()->updateBannerVisibility();
    stopShineAllEffects();
    return exitMs;
}

void GameHudUI::reupdateAllForDifferentRatio() const {
    letterInputMgr->recalculateSize();
    gameMapMgr->recalculateSize();
}

// The node is switched on before the particles play, and their end callback switches it off again.
// A new level also cuts the burst short through `stopWinParticle`.
void GameHudUI::playWinMissionParticle() {
    winMissionParticle->node().setActive(true);
    winMissionParticle->playParticles([this] { stopWinParticle(); });
}

void GameHudUI::stopWinParticle() const {
    winMissionParticle->stopParticles();
    winMissionParticle->node().setActive(false);
}

// The step returns true while there is still time to wait. The end is fixed when the step is
// created, not when it first runs: made at 12 seconds with a delay of 0.5, it returns false from
// 12.5 on.
RoutineStep GameHudUI::timeoutForClosing(float toDelay) {
    return [end = engine().time().elapsed + toDelay] { return engine().time().elapsed < end; };
}

void GameHudUI::editorPlayBalloon() const {
    if (KPXUtils::isEditor()) balloonCtrl->startBalloonAnimation();
}

}  // namespace ombrila
