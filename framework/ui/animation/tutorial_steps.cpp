/*
 * Runs a tutorial step by step, with one controller reachable through `get` after `init`. Playing
 * a step hides the others, lets `pre` prepare it and then shows it. A click on next runs `post`
 * and hides the step, but counts for nothing until `canGoNext` is set.
 */
#include "framework/ui/animation/tutorial_steps.h"

#include <utility>

#include "engine/tween/tweens.h"
#include "framework/core/utils/utils.h"

namespace ombrila {
namespace {

constexpr float kStrokeSeconds = 1.3f;

Handle<KPXTutorialCtrl> controller;

}  // namespace

void KPXTutorialModel::moveHandFromTo(float fromX, float fromY, float toX, float toY) {
    if (!movableHand) return;
    stopTweens(*movableHand);
    namedTween(movableHand->setWorldPosition({fromX, fromY}))
        .moveToWorld({toX, toY}, kStrokeSeconds)
        .ease(Ease::Linear)
        .loop(Loop::Restart);
}

KPXTutorialCtrl* KPXTutorialCtrl::get() {
    return controller.get();
}

void KPXTutorialCtrl::init() {
    controller = this;
    KPXUtils::disable(unclickableBackgroundObj);
    hideSteps();
}

void KPXTutorialCtrl::playNextTutorial(const StepCallback& pre, StepCallback post) {
    // The position starts at -1, so the first call plays step 0.
    _playTutorialFor(activeTutorialPos + 1, pre, std::move(post));
}

void KPXTutorialCtrl::_playTutorialFor(int step, const StepCallback& pre, StepCallback post) {
    // Past the last step nothing changes: the current step and its callback stay as they are.
    if (step < 0 || step >= std::ssize(tutorialObjects)) return;
    node().setActive(true);
    KPXUtils::enable(unclickableBackgroundObj);
    // This also clears `currentActiveTutorial`, so it has to come before the new step is stored.
    hideSteps();
    canGoNext = false;
    activeTutorialPos = step;
    KPXTutorialModel& current = *tutorialObjects[step];
    currentActiveTutorial = &current;
    activePostDelegate = std::move(post);
    if (pre) pre(current, unclickableBackgroundObj);
    current.show();
}

void KPXTutorialCtrl::onClickedGoNext() {
    if (!canGoNext || !currentActiveTutorial) return;
    // Taking the callback out of its field makes it run once per step.
    if (const StepCallback post = std::exchange(activePostDelegate, {})) {
        post(*currentActiveTutorial, unclickableBackgroundObj);
    }
    hideSteps();
    // Told last, with the index of the step just left, so a step started from here is not hidden
    // again.
    if (onClickedNextDelegate) onClickedNextDelegate(activeTutorialPos);
}

void KPXTutorialCtrl::hideSteps() {
    for (KPXTutorialModel* step : tutorialObjects) step->hide();
    currentActiveTutorial = nullptr;
}

}  // namespace ombrila
