/*
 * Counts a displayed number up or down in steps that shrink as less is left. `addToCounter` queues
 * an amount, `eachFrame` works it off, and `redraw` touches the label when the value differs from
 * the last one drawn.
 */
#include "framework/ui/controls/counter.h"

#include <cstdlib>

#include "engine/tween/tweens.h"
#include "framework/ui/controls/button.h"
#include "framework/ui/text/label.h"

namespace ombrila {
namespace {

/// How much of what is left to count goes in one frame.
std::int64_t stepFor(std::int64_t left) {
    constexpr std::int64_t kLongestCount = 10000;
    constexpr std::int64_t kLeftAfterLeap = 5000;
    constexpr struct {
        std::int64_t above;
        std::int64_t step;
    } kSteps[] = {{5000, 1000}, {1000, 200}, {200, 50}, {100, 20}, {10, 5}};

    // A long count leaps first: with 12000 left the step is 7000, which leaves 5000 to go in steps
    // of 200.
    if (left > kLongestCount) return left - kLeftAfterLeap;
    // The first match wins, so the limits must stay in descending order. No step exceeds what is
    // left, so a count cannot overshoot.
    for (const auto& [above, step] : kSteps) {
        if (left > above) return step;
    }
    return 1;
}

}  // namespace

void KPXCounter::whenAwake() {
    setCounterValue(getValue());
    onAwake();
}

void KPXCounter::eachFrame() {
    if (toAdd != 0) countOneStep();
    // Replaces the result of the step above, though the queued amount still runs down.
    if (isAutoRefreshOn) activeCounterValue = getValue();
    redraw();
}

void KPXCounter::countOneStep() {
    const std::int64_t step = stepFor(std::abs(toAdd)) * (toAdd > 0 ? 1 : -1);
    toAdd -= step;
    // The last step takes the true value, which corrects any difference between the queued amounts
    // and the real change.
    activeCounterValue = toAdd == 0 ? getValue() : activeCounterValue + step;
}

void KPXCounter::redraw() {
    // `drawnValue` is empty at first, so even a starting value of 0 gets drawn.
    if (drawnValue == activeCounterValue) return;
    drawnValue = activeCounterValue;
    refreshCounter();
}

void KPXCounter::refreshCounter() {
    if (lValue) lValue->setText(std::to_string(activeCounterValue));
}

void KPXCounter::setCounterValue(std::int64_t value) {
    activeCounterValue = value;
    redraw();
}

void KPXCounter::resetCounterValue() {
    toAdd = 0;
    setCounterValue(getValue());
}

void KPXCounter::addCounterClickDelegate(Action action) {
    KPXButton::addClickIfExist(btnCounter, std::move(action));
}

void KPXCounter::playEffectPunch(float x, float y, float seconds) {
    if (icoImage) namedTween(*icoImage).punchScale({x, y}, seconds).unscaled();
}

}  // namespace ombrila
