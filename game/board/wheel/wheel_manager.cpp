/*
 * Makes the wheel's letters, lays them out for a level, and brings the wheel on and off the board.
 * `create` makes the buttons once; `reset` clears the last level and posts `assignLetters`, which
 * fills as many buttons as the level has letters and goes on to sizes, hit areas and places.
 * `start` and `finish` mark the span of play with `isLevelRunning`, which strokes and end-of-level
 * checks consult. Delayed steps go through `after`, and `stopRoutines` drops those still pending
 * when the level changes or ends.
 */
#include "game/board/wheel/wheel_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "framework/core/jobs/frame_timer.h"
#include "game/board/wheel/wheel_geometry.h"
#include "game/model/gc.h"

namespace ombrila {
namespace {

constexpr float kShuffleButtonShare = 0.22f;
constexpr float kShuffleSeconds = 0.2f;
constexpr float kShowSeconds = 0.35f;
constexpr float kHideSeconds = 0.25f;
constexpr int kTutorialDelayMs = 500;
/// Long enough for a complete grid to come in and be seen.
constexpr int kShowCompleteGridMs = 500;

}  // namespace

void UpdateRotateButtonSize::updateButtons() {
    node().setSize(Vec2{std::trunc(host_.circleHeight() * kShuffleButtonShare)});
}

void LetterInputManager::create() {
    updateOrange(false);
    if (letterButtons.empty()) createLetterInput();
    textShower->reset();
    resetSpecialLettersForDictionaryWordUnlock();
    hideDragableArea();
}

void LetterInputManager::createLetterInput() {
    for (int index = 0; index < LevelModel::kMaxWheelLetters; ++index) {
        Node& item = oneLetterInput.instantiate(*letterInputsParent);
        LetterInputScript* button = letterButtons.emplace_back(item.get<LetterInputScript>());
        button->create();
        // The line leaves its own letter for the common parent and goes to the back, so that it
        // runs beneath the other letters too.
        button->getLineObject().setParent(*letterInputsParent);
        button->getLineObject().sendToBack();
        tutorialLetters.push_back(item.get<AutoTutorialMove>());
    }
    for (AutoTutorialMove* mover : tutorialLetters) {
        mover->createTutorialHand(*letterInputsParent);
        mover->reset();
    }
}

void LetterInputManager::reset(const LevelPtr& level) {
    // Pending steps go first, or a delayed check from the old level could end or unlock the new
    // one.
    stopRoutines();
    isLevelRunning = isCheckingEndGame = isEndGameValue = false;
    updateOrange(false);
    resetAutoMoveTutorial(false);
    textShower->reset();
    clearAndResetLetterInputsAfterTap();
    resetWheel();
    resetSpecialLettersForDictionaryWordUnlock();
    hideDragableArea();
    host_.restartPraise();
    // `level` is captured by value, so it is still held when the posted call runs. It must not be
    // null.
    KPX::runOnMain(whileAlive(*this, [this, level] { assignLetters(*level); }));
}

void LetterInputManager::resetWheel() const {
    for (LetterInputScript* button : letterButtons) button->node().setActive(false);
}

void LetterInputManager::resetSpecialLettersForDictionaryWordUnlock() const {
    for (MovableLetterScript* letter : specialWorldLetters) {
        letter->reset();
        letter->node().setActive(false);
    }
}

void LetterInputManager::assignLetters(const LevelModel& level) {
    const std::vector<std::string>& levelLetters = level.getLettersForJourneUI();
    numberOfActiveLetters = static_cast<int>(std::min(levelLetters.size(), letterButtons.size()));
    for (int index = 0; index < numberOfActiveLetters; ++index) {
        letterButtons[index]->node().setActive(true);
        letterButtons[index]->assignLetterToButton(index, levelLetters[index]);
        tutorialLetters[index]->assignLetter(levelLetters[index], index);
    }
    recalculateSize();
}

void LetterInputManager::recalculateSize() {
    const float circleHeight = host_.circleHeight();
    mainCircleParent->setSize(Vec2{circleHeight});
    shuffleSize->updateButtons();
    const float side = SpecialFunctionsUtils::getOneLetterInCircleSize(numberOfActiveLetters, circleHeight);
    for (LetterInputScript* button : letterButtons) button->resize(side);
    updateHitAreas();
    // A new size also deals the letters afresh, because their places are worked out only there.
    rechangeButtonsPositions(numberOfActiveLetters, false);
}

void LetterInputManager::rechangeButtonsPositions(int count, bool animate) {
    count = std::min(count, static_cast<int>(letterButtons.size()));
    std::vector<int> freeAngles;
    for (int place = 0; place < count; ++place) {
        freeAngles.push_back(place * SpecialFunctionsUtils::getAngleStep(count));
    }
    for (int index = 0; index < count; ++index) {
        // Draws without putting back: with 4 letters and a step of 90, index 0 picks among 0, 90,
        // 180 and 270, and index 1 among the 3 that are left. `range` has to exclude its upper
        // bound, or the iterator could land on the end.
        const auto angle = freeAngles.begin() + engine().random().range(0, count - index);
        const Vec2 position =
            SpecialFunctionsUtils::getRandomCirclePosition(count, *angle, host_.circleHeight());
        // Only after the position is worked out, since erasing makes the iterator invalid.
        freeAngles.erase(angle);
        Node& button = letterButtons[index]->node();
        // A shuffle still in motion would otherwise carry the button on to its former place.
        stopTweens(button);
        if (animate) {
            namedTween(button).moveTo(position, kShuffleSeconds).ease(Ease::Linear).unscaled();
        } else {
            button.setLocalPosition(position);
        }
    }
}

void LetterInputManager::start() {
    isLevelRunning = true;
    wasPlayedHide = isEndGameValue = false;
    numberOfMistakesInARow = 0;
    KPX::runOnMain(whileAlive(*this, [this] {
        // `finish` may have run between the post and this call.
        if (!isLevelRunning) return;
        updateOrange(false);
        showDragableAreaWithAnim();
        KPXSyncThread::onPostStart(kTutorialDelayMs, whileAlive(*this, [this] { tutorialGoWithNextWord(); }));
    }));
    // The game was ended between the last word and the win screen.
    if (checkEndGame()) finishIfEndGame(kShowCompleteGridMs, true, false);
}

int LetterInputManager::finish() {
    // A check that is under way would release the input lock that the way out has just taken.
    stopRoutines();
    isLevelRunning = false;
    clearAndResetLetterInputsAfterTap();
    removeTutorial();
    hideDragableAreaWithAnim();
    textShower->reset();
    return 0;
}

void LetterInputManager::showDragableAreaWithAnim() {
    wasPlayedHide = false;
    // Sets scale and opacity to 0 before the wheel is activated, so that it does not show at its
    // old size for a moment.
    zoomWheel(0, 1, kShowSeconds).ease(Ease::OutQuart);
    mainCircleParent->setActive(true);
    for (LetterInputScript* button : letterButtons) {
        if (button->isActiveAndEnabled()) button->playShowAnimation();
    }
}

void LetterInputManager::hideDragableAreaWithAnim() {
    // A second call does nothing until the wheel has been shown again or a level started.
    if (!std::exchange(wasPlayedHide, true)) zoomWheel(1, 0, kHideSeconds);
}

Tween& LetterInputManager::zoomWheel(float from, float to, float seconds) {
    // An unfinished zoom is brought to its end first; after `zoom(from)`, that would overwrite the
    // starting value.
    completeTweens(animID.get());
    const auto zoom = [wheel = mainCircleParent](float share) { wheel->setScale(share).opacity = share; };
    zoom(from);
    return tween(*mainCircleParent).value(from, to, seconds, zoom).unscaled().id(animID.get());
}

void LetterInputManager::after(int milliseconds, Action action) {
    KPXThread::onPostStart(*this, milliseconds, std::move(action));
}

}  // namespace ombrila
