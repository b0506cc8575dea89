/*
 * Starts an endless tween on the node when a component is enabled and stops it when disabled,
 * since the tween's callback uses the component.
 */
#include "framework/ui/animation/loops.h"

#include "engine/tween/tweens.h"
#include "framework/core/utils/utils.h"

namespace ombrila {
namespace {

constexpr float kPaceSpread = 0.2f;

}  // namespace

void RotateAnimationScript::whenEnabled() {
    namedTween(node())
        .value(from, to, time, [this](float degrees) { node().setRotation(degrees); })
        .ease(ease)
        .loop(Loop::Restart)
        .unscaled();
}

void RotateAnimationScript::whenDisabled() {
    stopTweens(node());
}

void ScaleAnimationScript::whenEnabled() {
    if (!xScale && !yScale) return;
    // A time of 1 becomes 0.8 to 1.2, so nodes enabled together drift apart.
    time = KPXUtils::random(time * (1 - kPaceSpread), time * (1 + kPaceSpread));
    const auto apply = [this](float scale) {
        // An axis that is switched off gets its current scale back, so it stays as others set it.
        node().setScale({xScale ? scale : node().scale().x, yScale ? scale : node().scale().y});
    };
    namedTween(node()).value(fromScale, toScale, time, apply).loop(loopType);
}

void ScaleAnimationScript::whenDisabled() {
    stopTweens(node());
}

}  // namespace ombrila
