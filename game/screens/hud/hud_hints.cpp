/*
 * Gives the player single letters: picks a cell, takes the payment, records the unlock and sends
 * the letter flying from the button to the grid. Clicks go through `showRandomHint`, which allows
 * one hint at a time by means of `waitingForEndBuyingHint`; a gift goes straight to
 * `flyLetterInto` without payment. Both check afterwards whether that letter has ended the level.
 */
#include "engine/scene/node.h"
#include "framework/core/jobs/thread.h"
#include "framework/core/utils/utils.h"
#include "framework/ui/controls/button.h"
#include "game/board/flying_letter.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/grid_manager.h"
#include "game/board/wheel/wheel_manager.h"
#include "game/model/gc.h"
#include "game/model/rules/game_utils.h"
#include "game/screens/effects/coin_counter.h"
#include "game/screens/hints/letter_buttons.h"
#include "game/screens/hints/video_button.h"
#include "game/screens/hud/hud_ui.h"
#include "game/screens/sounds.h"
#include "services/analytics/analytics.h"

namespace ombrila {

namespace {

/// From the button's middle, in world units.
constexpr Vec2 kTakeOffOffset{-0.025f, 0.03f};
// The gap before another hint is accepted, and also the wait before a gift that completes the
// level ends it.
constexpr int kBetweenHintsMs = 300;
constexpr int kEndAfterHintMs = 5;

// The order matters: a tutorial letter uses up neither coins nor free letters. Outside tutorials,
// with 2 free letters the answer is `userFree`, and with 0 it is `paid`.
HintUnlockType paymentForLetter() {
    if (GC::isThisATutorialLevel()) return HintUnlockType::tutorial;
    return GC::game()->userSpecial_freeLetters > 0 ? HintUnlockType::userFree : HintUnlockType::paid;
}

}  // namespace

void GameHudUI::onClickRandomHint() {
    if (dontAllowForClick()) return;
    // The paid button's position serves for both, as the two buttons lie in the same place. Sound
    // and tracking follow only a hint that was really given.
    if (!showRandomHint(paymentForLetter(), btnRandomHintPaid->node().worldPosition(), kAnyCell)) return;
    KPXAnalytics::trackIfPresent("click on regular hint");
    GC::FS().playUsedHint();
}

void GameHudUI::onClickAdsFreeHint() {
    if (dontAllowForClick()) return;
    playClickButton();
    freeHintScritpt->onClickAdsFreeHint();
}

bool GameHudUI::showRandomHint(HintUnlockType type, Vec2 start, int buttonID) {
    if (GC::game()->isGameWon() || waitingForEndBuyingHint || !GC::getActiveLevel()) return false;
    const int cell = buttonID == kAnyCell ? gameMapMgr->buyOneLetter() : buttonID;
    // The cell is checked before payment, so nothing is charged when there is no cell to fill.
    if (cell < 0 || !payForLetter(type)) return false;

    KPXUtils::updateTime(1);
    flyLetterInto(cell, start + kTakeOffOffset);
    checkDictionaryButton(true);
    paidFreeButtonScript->onUpdateButtons();
    // Until this clears after 300 ms, further requests return false before any payment.
    waitingForEndBuyingHint = true;
    KPXThread::onPostStart(kBetweenHintsMs, whileAlive(*this, [this] {
                               waitingForEndBuyingHint = false;
                               letterInputMgr->finishIfEndGame(kEndAfterHintMs, true, false);
                           }));
    return true;
}

// Any type other than `paid` and `userFree` passes without charge. With 1 free letter left the
// first call takes it to 0 and succeeds, and the next one is refused.
bool GameHudUI::payForLetter(HintUnlockType type) const {
    if (type == HintUnlockType::paid)
        return GUtils::tryToBuyForCoins(GameData::Data_costRandomLetter, coinCounter);
    if (type != HintUnlockType::userFree) return true;
    std::int64_t& freeLetters = GC::game()->userSpecial_freeLetters;
    if (freeLetters <= 0) return false;
    --freeLetters;
    return true;
}

// Needs an active level and a valid cell. The unlock is recorded and saved before the flight
// begins, so the letter is kept even if the animation is cut short.
void GameHudUI::flyLetterInto(int cell, Vec2 start) const {
    GC::game()->buyUnlockGridPos(cell);
    GC::save();
    OneGridItemScript& view = *gameMapMgr->getButtonOf(cell);
    view.prepareForUnlocking();
    view.getMovableLetter()->moveLetterFromPoint(start, GC::getActiveLevel()->grid.at(cell), cell);
}

void GameHudUI::autoUnlockLetterAt1x1() {
    if (!GC::getActiveLevel() || GC::game()->getLockLettersArray().empty()) return;
    flyLetterInto(GC::game()->getLockLetter(), btnRandomHintFree->node().worldPosition());
    GC::FS().playUsedHint();
    // Hints taken before the gift may have left it the last letter.
    if (GC::game()->isGameWon()) letterInputMgr->finishIfEndGame(kBetweenHintsMs, true, false);
}

}  // namespace ombrila
