/*
 * Draws one stretch of the tutorial's stroke: a line grows from this letter to the next, with a
 * hand at its tip. The stretch's end hides the hand and runs `nextStep`, through which the caller
 * chains the stretches.
 */
#include "game/board/tutorial/drawing_hand.h"

#include "engine/base/utf8.h"
#include "engine/tween/tweens.h"
#include "game/board/grid/grid_manager.h"

namespace ombrila {
namespace {

constexpr float kStretchSeconds = 0.7f;
constexpr float kLineOpacity = 0.8f;

}  // namespace

void AutoTutorialMove::assignLetter(std::string_view letter, int id) {
    btnID = id;
    // Upper case, because the search for a word's letters compares them exactly with an upper-case
    // word.
    assignedLetter = utf8::toUpper(letter);
    reset();
}

void AutoTutorialMove::createTutorialHand(Node& parent) const {
    tutorialLine.node().setParent(parent);
    tutorialLine.node().sendToBack();
    handAnimate->setParent(parent);
}

void AutoTutorialMove::startDrawingTo(const AutoTutorialMove& next, bool isFromLeft, Action nextStep) {
    // A second call before a reset is dropped together with its `nextStep`.
    if (std::exchange(isAnimating, true)) return;
    const Vec2 from = node().localPosition();
    const Vec2 to = next.node().localPosition();
    tutorialLine.setColor(GameMapScript::currentMapColor.withAlpha(kLineOpacity));
    tutorialLine.node().setLocalPosition(from).setActive(true);
    handAnimate->setScale({isFromLeft ? 1 : -1, 1}).setActive(true);
    // Gives the line no length, so that an earlier run's stretch does not show before the tween's
    // first step.
    _drawLine(from);
    namedTween(*handAnimate)
        .value(0, 1, kStretchSeconds, [this, from, to](float share) { _drawLine(glm::mix(from, to, share)); })
        .unscaled()
        .onComplete([this, nextStep = std::move(nextStep)] {
            handAnimate->setActive(false);
            nextStep();
        });
}

void AutoTutorialMove::_drawLine(Vec2 point) const {
    tutorialLine.drawTo(point);
    handAnimate->setLocalPosition(point);
}

void AutoTutorialMove::reset() {
    isAnimating = false;
    stopTweens(*handAnimate);
    tutorialLine.node().setActive(false);
    handAnimate->setActive(false);
}

}  // namespace ombrila
