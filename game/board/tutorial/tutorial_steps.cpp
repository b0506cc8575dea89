/*
 * Chooses and runs the wheel's tutorial: a dialog on two of the levels, and on tutorial levels a
 * hand that spells a locked word over and over. `tutorialGoWithNextWord` is the way in; it puts
 * itself off while the wheel is pressed, and otherwise picks the next step. `_autoGoTo` walks the
 * word's letters stretch by stretch and starts over after a rest, until `resetAutoMoveTutorial`
 * stops it. `wasAlreadyStarted` keeps a dialog from opening again until `removeTutorial` clears
 * it.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/utf8.h"
#include "game/board/wheel/wheel_manager.h"
#include "game/model/gc.h"

namespace ombrila {
namespace {

constexpr int kButtonsLevel = 2;
constexpr int kDefinitionsLevel = 6;
constexpr int kAfterDialogMs = 150;
// Both delays run from the dialog's callback, so the tutorial goes on 450 ms after the letter is
// unlocked.
constexpr int kAfterGiftMs = 600;
constexpr int kRestMs = 100;

/// The hand is mirrored unless its first stretch runs to the right and at a slant.
bool startsFromLeft(const Node& first, const Node& second) {
    const Vec2 from = first.localPosition();
    const Vec2 to = second.localPosition();
    // Fractions are cut off, so heights of 40.2 and 40.7 count as level.
    return from.x < to.x && std::trunc(from.y) != std::trunc(to.y);
}

}  // namespace

void LetterInputManager::tutorialGoWithNextWord() {
    // A dialog that came now would lie over the wheel and take the rest of the stroke from its letters.
    isTutorialWaitingForStroke = dragableArea->isPointerDown;
    if (isTutorialWaitingForStroke) return;
    resetAutoMoveTutorial(true);
    updateOrange(false);
    const LevelPtr level = GC::getActiveLevel();
    // A dialog that opened now would stay behind, over the menu or the win screen.
    if (!level || !isLevelRunning || checkEndGame()) return;

    // Tested before `isTutorialLevel`, so this dialog does not depend on it, while the one for the
    // buttons does.
    if (!wasAlreadyStarted && level->lvlID == kDefinitionsLevel) return tutorialGoWithDialogForDictionary();
    if (!level->isTutorialLevel()) return;
    if (!wasAlreadyStarted && level->lvlID == kButtonsLevel) return tutorialGoWithDialogFirst();
    const std::vector<WordPtr> words = level->getLockedWords();
    if (!words.empty()) playTutorialWord(words.front()->wordToEqual);
}

void LetterInputManager::tutorialGoWithDialogFirst() {
    updateOrange(true);
    // Set before the callback can run, or `tutorialGoWithNextWord` would open this dialog again
    // instead of going on to a word.
    wasAlreadyStarted = true;
    host_.showButtonsTutorial(whileAlive(*this, [this] {
        after(kAfterDialogMs, [this] { host_.autoUnlockLetterAt1x1(); });
        after(kAfterGiftMs, [this] { tutorialGoWithNextWord(); });
    }));
}

void LetterInputManager::tutorialGoWithDialogForDictionary() {
    if (GC::game()->getUnlockedWordsIDCount(false) > 0) return endDictionaryTutorial();
    wasAlreadyStarted = true;
    host_.showDefinitionsTutorial(whileAlive(*this, [this] {
        after(kAfterDialogMs, [this] {
            // Without a hand to follow, the tutorial ends here instead of waiting for the
            // delegate.
            if (!host_.showTutorialHand()) return endDictionaryTutorial();
            host_.tutorialDelegateForDictionary = whileAlive(*this, [this] { endDictionaryTutorial(); });
        });
    }));
}

void LetterInputManager::endDictionaryTutorial() {
    removeTutorial();
    // Must follow `removeTutorial`, which clears the flag; otherwise the next call could open the
    // dialog again.
    wasAlreadyStarted = true;
}

void LetterInputManager::removeTutorial() {
    wasAlreadyStarted = isTutorialWaitingForStroke = false;
    resetAutoMoveTutorial(false);
    updateOrange(false);
    host_.hideTutorialHand();
    host_.closeAllTutorialDialogs();
}

void LetterInputManager::updateOrange(bool show) const {
    for (Node* highlight : listOfOrangeButtons) highlight->setActive(show);
}

void LetterInputManager::playTutorialWord(std::string_view word) {
    updateOrange(false);
    _autoGoTo(0, findWordInTutorialButtons(utf8::toUpper(word)), true);
}

LetterInputManager::Movers LetterInputManager::findWordInTutorialButtons(const std::string& upperWord) {
    currentCheckingWord = upperWord;
    // Those beyond the wheel's last letter still hold the letters of an earlier level.
    Movers unused{tutorialLetters.begin(), tutorialLetters.begin() + numberOfActiveLetters};
    Movers steps;
    // Each button is used once, so the two N's of "ANNA" take two different buttons. A letter
    // without a button is skipped, which shortens the path.
    for (const std::string& letter : utf8::characters(upperWord)) {
        const auto mover = std::ranges::find(unused, letter, &AutoTutorialMove::getLetter);
        if (mover == unused.end()) continue;
        steps.push_back(*mover);
        unused.erase(mover);
    }
    return steps;
}

void LetterInputManager::_autoGoTo(std::size_t startID, const Movers& steps, bool isFromLeft) {
    if (isEndGameValue || !node().isActiveInScene()) {
        resetAutoMoveTutorial(false);
        return;
    }
    const std::size_t nextID = startID + 1;
    // With three letters, stretches start at 0 and 1, and the call with 2 ends the round. Fewer
    // than two letters draw nothing.
    if (nextID >= steps.size()) {
        // Comes before the rest is posted, because it aborts whatever `threadTutorial` holds. It
        // also lets the movers draw again.
        resetAutoMoveTutorial(false);
        threadTutorial = KPXThread::onPostStart(
            *this, kRestMs, [this, steps, isFromLeft] { _autoGoTo(0, steps, isFromLeft); });
        return;
    }
    // Chosen once a round and handed on, so that the hand does not flip in the middle of a word.
    if (startID == 0) isFromLeft = startsFromLeft(steps[0]->node(), steps[1]->node());
    steps[startID]->startDrawingTo(*steps[nextID], isFromLeft, [this, nextID, steps, isFromLeft] {
        _autoGoTo(nextID, steps, isFromLeft);
    });
}

bool LetterInputManager::resetAutoMoveTutorial(bool checkIfNeedToRestart) {
    // With the check on, a word that is still locked keeps its demonstration running, and the
    // result is false. Without it, the demonstration is stopped in any case.
    if (checkIfNeedToRestart && !currentCheckingWord.empty() &&
        !GC::game()->isWordAsStringAlreadyUnlocked(currentCheckingWord)) {
        return false;
    }
    // A rest left pending would start a new round after the movers are reset.
    if (const KPXThread::Ptr rest = std::exchange(threadTutorial, nullptr)) rest->Abort();
    for (AutoTutorialMove* mover : tutorialLetters) mover->reset();
    return true;
}

}  // namespace ombrila
