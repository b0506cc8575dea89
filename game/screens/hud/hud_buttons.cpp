/*
 * Connects the level screen's buttons to their actions and keeps the buttons' state up to date.
 * Most clicks pass `dontAllowForClick` first, then play a sound and open a dialog, give a hint or
 * leave for the menu. `GC::blockInput` is the lock shared by the shuffle and the exit; whichever
 * takes it must release it in its own callback. Work that finishes later and touches the screen is
 * wrapped in `whileAlive`.
 */
#include <utility>

#include "engine/scene/node.h"
#include "framework/core/jobs/thread.h"
#include "framework/ui/controls/button.h"
#include "game/board/grid/grid_manager.h"
#include "game/board/wheel/wheel_manager.h"
#include "game/model/gc.h"
#include "game/screens/effects/coin_counter.h"
#include "game/screens/flow/ui_controller.h"
#include "game/screens/hints/letter_buttons.h"
#include "game/screens/hints/video_button.h"
#include "game/screens/hud/definitions_badge.h"
#include "game/screens/hud/hud_ui.h"
#include "game/screens/hud/level_gates.h"
#include "game/screens/menu/main_menu_ui.h"
#include "game/screens/sounds.h"
#include "game/screens/texts/loc.h"
#include "services/game/game_ads.h"

namespace ombrila {

namespace {

constexpr int kAdsRefreshDelayMs = 10;

// Without an active level the list is empty, so the badge counts 0 and a click on the dictionary
// gives the warning.
DictionaryList unlockedDefinitions() {
    const LevelPtr level = GC::getActiveLevel();
    return level ? level->getAllUnlockedDictionaryWords() : DictionaryList{};
}

}  // namespace

// The free and the paid hint button share one handler, since `paymentForLetter` decides how the
// letter is paid for at the moment of the click.
void GameHudUI::bindButtons() {
    coinCounter->addCounterClickDelegate([this] { onClickShop(); });
    btnShop->addOnClickDelegate([this] { onClickShop(); });
    btnClose->addOnClickDelegate([this] { onClickClose(); });
    btnRandomize->addOnClickDelegate([this] { onClickRefreshTouchablePanel(); });
    btnAds->addOnClickDelegate([this] { onClickAdsFreeHint(); });
    btnDictionary->addOnClickDelegate([this] { onClickDictionary(); });
    btnRandomHintFree->addOnClickDelegate([this] { onClickRandomHint(); });
    btnRandomHintPaid->addOnClickDelegate([this] { onClickRandomHint(); });
}

bool GameHudUI::dontAllowForClick() {
    return GC::blockInput || GC::game()->isGameWon() || letterInputMgr->isEndGame();
}

// The id is ignored because the coin counter is the one counter offered here.
KPXCounter* GameHudUI::getCounterWithID(int /*id*/) {
    return coinCounter;
}

// `allowAnimation` reaches the dictionary badge alone; the other buttons refresh the same way in
// both cases.
void GameHudUI::refreshUIButtons(bool allowAnimation) {
    checkDictionaryButton(allowAnimation);
    updateAdsButtons();
    paidFreeButtonScript->onUpdateButtons();
    for (UpdateParentVisibilityPerLevel* gate : btnToCheckForLevelsStart) gate->updateButtons();
}

void GameHudUI::checkDictionaryButton(bool allowNotification) const {
    notifications->updateNotification(getNumberOfDictionaryItems(), allowNotification);
}

int GameHudUI::getNumberOfDictionaryItems() {
    return static_cast<int>(unlockedDefinitions().size());
}

// The slot is switched on at once, while the status and the grid are refreshed 10 ms later, if the
// screen still exists.
void GameHudUI::updateAdsButtons() {
    btnAds->node().setActive(true);
    KPXThread::onPostStart(kAdsRefreshDelayMs, whileAlive(*this, [this] {
                               freeHintScritpt->updateButtonStatus();
                               gameMapMgr->onUpdateMap();
                           }));
}

void GameHudUI::onClickClose() {
    if (!dontAllowForClick()) leaveForMenu();
}

// Also the way out when `goWithLevel` gets no level, so it does not check `dontAllowForClick`.
// Progress is saved before the animation starts. Input, locked by `playHideGameAnim`, is released
// only once the ad has reported back and the menu is open.
void GameHudUI::leaveForMenu() {
    closeAllTutorialDialogs();
    playClickButton();
    GC::save();
    playHideGameAnim(false, [] {
        GameAds::get()->showInterstitialAds(AdId::Interstitial_GoBackToMenu,
                                            AdsInfo::DAILY_INTERSTITIAL_AFTER_GAMEUI_USER_CLOSE, [] {
                                                UIController::UI().openMainMenuUI()->onShow();
                                                GC::blockInput = false;
                                            });
    });
}

void GameHudUI::onClickShop() {
    if (dontAllowForClick()) return;
    playClickButton();
    UIController::UI().openShopUI(coinCounter, whileAlive(*this, [this] {
                                      updateAdsButtons();
                                      GC::save();
                                  }));
}

void GameHudUI::onClickDictionary() {
    if (dontAllowForClick()) return;
    DictionaryList entries = unlockedDefinitions();
    if (entries.empty()) return showWarning(Loc::global_warning_no_words_in_dictionary());
    playClickButton();
    openDefinitions(std::move(entries));
}

void GameHudUI::onClickRefreshTouchablePanel() {
    if (GC::blockInput) return;
    GC::FS().playRandomLetters();
    // The lock makes a second tap return at the check above until the words have been rearranged.
    GC::blockInput = true;
    letterInputMgr->resetAutoMoveTutorial(false);
    gameMapMgr->changeOrderOfWords(whileAlive(*this, [this] {
        // A hint may have ended the level meanwhile, and then the lock is no longer the shuffle's.
        if (leaving || letterInputMgr->isEndGame()) return;
        // The tutorial picks its next word before input opens, so the player cannot start a stroke
        // ahead of it.
        if (GC::isThisATutorialLevel()) letterInputMgr->tutorialGoWithNextWord();
        GC::blockInput = false;
    }));
}

}  // namespace ombrila
