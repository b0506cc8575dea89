/*
 * Pops a node into view and shrinks it away again. Showing and hiding both pass through `reset`,
 * so earlier routines and tweens are stopped before the scale is set. End callbacks run on a timer
 * as long as the tween, not from the tween itself.
 */
#include "framework/ui/animation/show_script.h"

#include "engine/tween/tweens.h"
#include "framework/core/jobs/thread.h"

namespace ombrila {
namespace {

constexpr Vec2 kPunch{0.1f, 0.1f};

void callAfter(float seconds, Action end) {
    if (end) KPXThread::onPostStart(static_cast<int>(seconds * 1000), std::move(end));
}

}  // namespace

void KPXShowScript::reset() {
    stopRoutines();
    stopTweens(node());
    node().setScale(0);
}

void KPXShowScript::playFadeIn(float duration, Action end) {
    showObj();
    namedTween(node().setScale(1)).punchScale(kPunch, duration);
    callAfter(duration, std::move(end));
}

void KPXShowScript::playFadeOut(float duration, Action end) {
    // The node stays active after shrinking; `hideObj` is what deactivates it.
    stopTweens(node());
    namedTween(node()).scaleTo({0, 0}, duration);
    callAfter(duration, std::move(end));
}

void KPXShowScript::showObj() {
    reset();
    node().setActive(true);
}

void KPXShowScript::hideObj() {
    reset();
    node().setActive(false);
}

}  // namespace ombrila
