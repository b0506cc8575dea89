/*
 * Keeps the selection of the running stroke, with the text, lines and hit areas that go with it.
 * `beginStroke` opens a stroke, the letters add to `selectedLetters` or take from it while
 * `isFollowingStroke` holds, and `endStroke` hands over to `resetAndCheckWord`. The order of the
 * selection is the spelling, so the shower's text has to change in step with it.
 */
#include <utility>

#include "game/board/grid/grid_manager.h"
#include "game/board/wheel/wheel_geometry.h"
#include "game/board/wheel/wheel_manager.h"
#include "game/model/gc.h"

namespace ombrila {

bool LetterInputManager::beginStroke(bool isBetweenLetters) {
    if (GC::blockInput || !isLevelRunning || isEndGameValue) return false;
    dragableArea->isPointerDown = true;
    dragableArea->wasStartedFromCircle = isBetweenLetters;
    return true;
}

void LetterInputManager::endStroke() {
    // A refused press left `isPointerDown` false, so its release stops here and nothing is judged.
    if (!dragableArea->isPointerDown) return;
    // A stroke that is judged leads to an end-of-level check, which takes the tutorial's step.
    const bool isJudged = !GC::blockInput;
    resetAndCheckWord();
    if (!isJudged && std::exchange(isTutorialWaitingForStroke, false)) tutorialGoWithNextWord();
}

bool LetterInputManager::isFollowingStroke() const {
    return dragableArea->isPointerDown && !GC::blockInput;
}

bool LetterInputManager::canAssignLetterByDrag() const {
    return dragableArea->wasStartedFromCircle || !selectedLetters.empty();
}

// Runs for later letters as well, through `addLetter`. The sound is given the size before the
// push, which is 0 for the first letter.
int LetterInputManager::addFirstLetter(LetterInputScript& button) {
    if (selectedLetters.empty()) {
        textShower->reset();
        host_.hidePraise();
    }
    host_.closeShareButtons();
    host_.playSelectedLetter(latestSize());
    grid_.hideRandomButtonWithAnim();
    selectedLetters.push_back(&button);
    textShower->addLetter(button.getLetter(), button.getLetterPosition());
    updateHitAreas();
    return latestSize() - 1;
}

bool LetterInputManager::addLetter(LetterInputScript& button) {
    const int index = addFirstLetter(button);
    if (index > 0) selectedLetters[index - 1]->pinLineTo(button.node().worldPosition());
    return latestSize() != numberOfActiveLetters;
}

void LetterInputManager::removeLastLetter(int letterID) {
    // With three letters selected, going back to the second takes the third off and sets the
    // second's line free again; going back to the first does nothing. A single letter has none
    // before it to return to.
    if (latestSize() < 2 || selectedLetters[latestSize() - 2]->letterID != letterID) return;
    host_.playUnselectedLetter(latestSize());
    selectedLetters.back()->unselectLetter();
    selectedLetters.pop_back();
    selectedLetters.back()->unPin();
    textShower->removeLastLetter();
}

void LetterInputManager::clearAndResetLetterInputsAfterTap() {
    // Emptied before `updateHitAreas`, which then goes back to the press reach.
    selectedLetters.clear();
    dragableArea->wasStartedFromCircle = dragableArea->isPointerDown = false;
    for (LetterInputScript* button : letterButtons) button->resetAndClear();
    updateHitAreas();
}

void LetterInputManager::updateHitAreas() const {
    using namespace SpecialFunctionsUtils;
    // Shares of the disc do not depend on the wheel's size.
    constexpr float kAnySize = 1;
    const float reach = selectedLetters.empty() ? getPressReach(numberOfActiveLetters, kAnySize)
                                                : getStrokeReach(numberOfActiveLetters, kAnySize);
    // A reach of 0.15 against a disc of 0.25 gives 2 * 0.15 / 0.25 = 1.2, a hit area one fifth
    // wider than the disc.
    const float share = 2 * reach / getOneLetterInCircleSize(numberOfActiveLetters, kAnySize);
    for (LetterInputScript* button : letterButtons) button->node().hitArea = HitArea::round(share);
}

void LetterInputManager::hideLettersInWheel() {
    for (LetterInputScript* button : letterButtons) button->startFadingOutAnim();
}

void LetterInputManager::clearSceneAfterAds() {
    clearAndResetLetterInputsAfterTap();
    resetSpecialLettersForDictionaryWordUnlock();
}

}  // namespace ombrila
