/*
 * Animates the scale of nodes: AnimateButtonScript runs two endless pulses, one for each axis, and
 * LifeScaleAnimScript grows its node from zero to full size.
 */
#include "game/screens/widgets/pulses.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "framework/core/utils/utils.h"

namespace ombrila {

namespace {

constexpr float kGrowSeconds = 0.7f;

Tween& pulse(Node& node, int axis, float scale, float seconds) {
    const auto apply = [&node, axis](float value) {
        // Reads the present scale and changes one axis, so the two pulses on a node do not undo
        // each other.
        Vec2 changed = node.scale();
        changed[axis] = value;
        node.setScale(changed);
    };
    return namedTween(node)
        .ease(Ease::Linear)
        .value(1, scale, seconds, apply)
        .loop(Loop::PingPong)
        .unscaled();
}

}  // namespace

void AnimateButtonScript::playAnim() {
    // Without this, onManualPlay on an enabled node would add a second pair of pulses to the
    // running one.
    stopTweens(node());
    const int primaryAxis = isHorizontalAnim ? 1 : 0;
    pulse(node(), primaryAxis, primaryScale, KPXUtils::random(1.2f, 1.7f));
    pulse(node(), 1 - primaryAxis, secondaryScale, KPXUtils::random(0.4f, 0.6f)).delay(1);
}

void AnimateButtonScript::whenDisabled() {
    stopTweens(node());
}

LifeAnimScript::LifeAnimScript() {
    primaryScale = 1.03f;
    secondaryScale = 1.003f;
}

void LifeScaleAnimScript::resetAnim() {
    // Comes first, because completing a running growth writes its end scale.
    stopAnim();
    node().setScale(0);
}

void LifeScaleAnimScript::stopAnim() {
    completeTweens(AnimID());
}

void LifeScaleAnimScript::playAnim(Action /*end*/) {
    tween(node()).scaleTo({1, 1}, kGrowSeconds).ease(Ease::OutQuart).id(AnimID()).unscaled();
}

}  // namespace ombrila
