#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

namespace ombrila {

/// One step of a tutorial, with a hand that can show a stroke.
class KPXTutorialModel : public Component {
public:
    Node* movableHand = nullptr;

    void show() { node().setActive(true); }
    void hide() { node().setActive(false); }
    /// Over and over, between two world positions.
    void moveHandFromTo(float fromX, float fromY, float toX, float toY);
};

/// Shows tutorial steps one at a time, over a background that swallows taps.
class KPXTutorialCtrl : public Component {
public:
    using StepCallback = std::function<void(KPXTutorialModel& step, Node* background)>;

    Node* unclickableBackgroundObj = nullptr;
    std::vector<KPXTutorialModel*> tutorialObjects;
    std::function<void(int step)> onClickedNextDelegate;
    /// Cleared when a step begins; whoever plays the step sets it once the player may go on.
    bool canGoNext = false;

    static KPXTutorialCtrl* get();

    void init();
    /// `pre` runs before the step is shown, and `post` when the player leaves it.
    void playTutorial(const StepCallback& pre, StepCallback post) {
        _playTutorialFor(0, pre, std::move(post));
    }
    void playNextTutorial(const StepCallback& pre, StepCallback post);
    void onClickedGoNext();
    void disableTutorial() { node().setActive(false); }

private:
    void _playTutorialFor(int step, const StepCallback& pre, StepCallback post);
    void hideSteps();

    int activeTutorialPos = -1;
    KPXTutorialModel* currentActiveTutorial = nullptr;
    StepCallback activePostDelegate;
};

}  // namespace ombrila
