#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace ombrila {

class Image;

/// How a list item tells its panel that something was tapped.
class IButtonToParentNotifier {
public:
    virtual void onNotifyFromButton(int btnID, int actionID) = 0;

protected:
    ~IButtonToParentNotifier() = default;
};

/// The id under which one object runs its tweens, taken from the root when it is first needed.
class LazyAnimID {
public:
    TweenId get();

private:
    static constexpr TweenId kNotTaken = -1;

    TweenId id_ = kNotTaken;
};

/// Base of panels and timed scripts: a countdown, a slow update and one pending delayed call, all
/// in unscaled time.
class KPXFunctionsBase : public Component, public IButtonToParentNotifier {
public:
    float lessUpdateTimeInS = 1;

    void onNotifyFromButton(int /*btnID*/, int /*actionID*/) override {}

    void startTimer(float ms) { timerTimeToEnd = ms / 1000; }
    void stopTimer() { timerTimeToEnd = -1; }
    /// A subclass that wants the countdown, or the slow update, calls these in every frame.
    void updateTimer();
    void lessUpdateTimer();

    /// Runs `complete` after `inSec`. A wait that is still pending is completed first.
    void tweenWait(float inSec, Action complete);
    /// Ends the pending wait now, with its call and without it.
    void closeTweenWait();
    void clearTweenWait();
    bool isTweenWaiting() const { return isTweenWorking; }

    Image* getMainImageForAds(std::string_view childName) const;

protected:
    virtual void onTimerEnd() {}
    virtual void onTimerUpdate(float /*toEnd*/) {}
    virtual void onCustomUpdate() {}
    virtual void onLessUpdate() {}

private:
    std::string waitTweenName();

    float timerTimeToEnd = 0;
    float lessUpdateTime = 0;
    bool isTweenWorking = false;
    Action currentWaitFunc;
    LazyAnimID waitID;
};

}  // namespace ombrila
