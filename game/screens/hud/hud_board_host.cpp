/*
 * Carries out the requests the board and other code make of the level screen: warnings, praise,
 * dialogs, the tutorial hand, sounds and reward effects. Each method hands its call to the object
 * that does the work, so hardly any state is kept here. The widgets it reaches through member
 * pointers are those that `buildLevelScreen` creates, which must have run first; dialogs and
 * sounds are reached through shared entry points instead.
 */
#include <utility>

#include "engine/scene/node.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/grid_manager.h"
#include "game/board/tutorial/tapping_hand.h"
#include "game/model/gc.h"
#include "game/screens/dialogs/dialog_utils.h"
#include "game/screens/dialogs/tutorial_dialogs.h"
#include "game/screens/effects/coin_counter.h"
#include "game/screens/effects/effect_manager.h"
#include "game/screens/flow/freeze_invisible_ui.h"
#include "game/screens/flow/ui_controller.h"
#include "game/screens/hints/definition_dialogs.h"
#include "game/screens/hud/height_ratio.h"
#include "game/screens/hud/hud_ui.h"
#include "game/screens/hud/praise.h"
#include "game/screens/hud/star_counter.h"
#include "game/screens/hud/warning.h"
#include "game/screens/sounds.h"
#include "game/screens/widgets/game_kit.h"

namespace ombrila {

// Before the first layout this is 0, so a size worked out from it earlier collapses to nothing.
float GameHudUI::circleHeight() const {
    return GameHeightRatio::CircleHeight;
}

void GameHudUI::showWarning(const std::string& text) {
    warningScript->showWarningFor(text);
}

void GameHudUI::restartPraise() {
    praise->initScript();
}

void GameHudUI::extendStreak(int letterCount) {
    praise->increment(letterCount);
}

void GameHudUI::clearStreak() {
    praise->clear();
}

void GameHudUI::praiseStreak() {
    praise->showIfWeCan();
}

void GameHudUI::hidePraise() {
    praise->hide();
}

void GameHudUI::openWinScreen(DictionaryList foundWords) {
    UIController::UI().openWinGameUI(std::move(foundWords));
}

void GameHudUI::openDefinitions(DictionaryList entries) {
    UIController::UI().openDictionaryUI(std::move(entries), {});
}

// Both dialogs get the same callback, with the dialog's result dropped by `ignoringResult`: the
// caller learns that the dialog has closed, but not how.
void GameHudUI::openDefinitionHint(const HintWordHelper& hint, bool isBought, Action onClosed) {
    OnClosePanel callback = ignoringResult(std::move(onClosed));
    if (isBought) {
        HintDialogUI::onShowAs(hint).setDelegate(std::move(callback));
    } else {
        BuyHintDialogUI::onShowAsHint(hint).setDelegate(std::move(callback));
    }
}

void GameHudUI::showButtonsTutorial(Action onClosed) {
    DialogTutorialUI::showTutorialDialog(std::move(onClosed));
}

void GameHudUI::showDefinitionsTutorial(Action onClosed) {
    DialogTutorialDictUI::showTutorialDialog(std::move(onClosed));
}

// Runs twice on the way to the menu: at once in `leaveForMenu`, and again when the exit animation
// ends, for a dialog that opened in between.
void GameHudUI::closeAllTutorialDialogs() {
    KPX::hideIfExist("DialogTutorialDictUI");
    KPX::hideIfExist("DialogTutorialUI");
}

// Returns false and leaves the hand as it was when the grid offers no cell. Otherwise the hand is
// placed before it is activated, so it does not appear at its old spot first.
bool GameHudUI::showTutorialHand() {
    const OneGridItemScript* cell = gameMapMgr->randomOneButtonForTutorial();
    if (!cell) return false;
    tutorialHandScript->node().setWorldPosition(cell->node().worldPosition()).setActive(true);
    tutorialHandScript->play();
    return true;
}

void GameHudUI::hideTutorialHand() {
    tutorialHandScript->hideAndStop();
}

void GameHudUI::playClickButton() {
    GC::FS().playClickButton();
}

void GameHudUI::playSelectedLetter(int strokeLength) {
    GC::FS().playSelectedLetter(strokeLength);
}

void GameHudUI::playUnselectedLetter(int strokeLength) {
    GC::FS().playUnselectedLetter(strokeLength);
}

void GameHudUI::playFoundANewWord(int letterCount, bool isBonusWord) {
    GC::FS().playFoundANewWord(letterCount, isBonusWord);
}

void GameHudUI::playWrongWord() {
    GC::FS().playWrongWord();
}

void GameHudUI::playWonLevel() {
    GC::FS().playWonLevel();
}

// The burst and the coins share one position, so the coins seem to come out of the claimed star.
void GameHudUI::showStarClaimed(Vec2 position, int coins) {
    GCEffectMgr::showStarClaimEffect(position);
    starCounter->playCircleEffect();
    FreezeInvisibleUI::show();
    GCEffectMgr::playCoinEffect(coinCounter, coins, position, {}, /*showLabel=*/false);
}

UIAnimBaseScript* GameHudUI::addShine(Node& face) {
    return kit::shine(face);
}

UIAnimBaseScript* GameHudUI::addRing(Node& parent, float diameter) {
    return kit::ring(parent, "ring", diameter);
}

}  // namespace ombrila
