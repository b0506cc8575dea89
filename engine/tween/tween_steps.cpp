/*
 * Builds the steps that a chain describes. Adding a step touches nothing on the node: it stores a
 * `begin` function, which reads the starting value when the step is first shown and returns the
 * function that applies each later share. A second move therefore starts where the first one
 * ended. Wobbles go through `addWobble`, which first ends an older wobble of the same kind on the
 * node.
 */
#include <cmath>
#include <numbers>

#include "engine/draw/graphic.h"
#include "engine/engine.h"
#include "engine/tween/tweens.h"

namespace ombrila {
namespace {

/// Swings about zero `halfSwings` times, dying away to exactly nothing.
float swing(float share, float halfSwings) {
    // The last factor is 0 at the end, where the sine of a rounded multiple of pi may not be.
    return std::sin(share * halfSwings * std::numbers::pi_v<float>) * (1 - share);
}

/// Exactly `to` at the end, which the usual form is not.
template <class Value>
Value between(Value from, Value to, float share) {
    return share == 1 ? to : from + (to - from) * share;
}

}  // namespace

// The steps hold their node by reference, because none runs once the node is destroyed.

Tween& Tween::add(float seconds, std::function<Apply()> begin) {
    steps_.push_back({.seconds = seconds, .ease = ease_, .begin = std::move(begin)});
    return *this;
}

Tween& Tween::value(float from, float to, float seconds, std::function<void(float)> apply) {
    // Both ends are given, so there is nothing to read at the start and `apply` is set at once.
    add(seconds, nullptr);
    steps_.back().apply = [from, to, apply = std::move(apply)](float share) {
        apply(between(from, to, share));
    };
    return *this;
}

Tween& Tween::moveTo(Vec2 position, float seconds) {
    return add(seconds, [node = owner_.get(), position] {
        return [=, from = node->localPosition()](float share) {
            node->setLocalPosition(between(from, position, share));
        };
    });
}

Tween& Tween::moveToWorld(Vec2 position, float seconds) {
    return add(seconds, [node = owner_.get(), position] {
        return [=, from = node->worldPosition()](float share) {
            node->setWorldPosition(between(from, position, share));
        };
    });
}

Tween& Tween::scaleTo(Vec2 scale, float seconds) {
    return add(seconds, [node = owner_.get(), scale] {
        return [=, from = node->scale()](float share) { node->setScale(between(from, scale, share)); };
    });
}

Tween& Tween::fadeTo(float opacity, float seconds) {
    return add(seconds, [node = owner_.get(), opacity] {
        return [=, from = node->opacity](float share) { node->opacity = between(from, opacity, share); };
    });
}

Tween& Tween::colorTo(Graphic& graphic, Color color, float seconds) {
    return add(seconds, [target = Handle<Graphic>(graphic), color] {
        // The graphic can go before the tween's own node does, so it is held by a handle and
        // checked at each use. The fallback colour is then never shown.
        return [=, from = target ? target->color : color](float share) {
            if (target) target->color = share == 1 ? color : mix(from, color, share);
        };
    });
}

Tween& Tween::alphaTo(Graphic& graphic, float alpha, float seconds) {
    return add(seconds, [target = Handle<Graphic>(graphic), alpha] {
        return [=, from = target ? target->color.a : alpha](float share) {
            if (target) target->color.a = between(from, alpha, share);
        };
    });
}

Tween& Tween::addWobble(Wobble kind, float seconds, std::function<Apply()> begin) {
    // Capturing `this` relies on the tween keeping its address, which `Tweens` ensures by holding
    // each through a pointer.
    add(seconds, [this, kind, begin = std::move(begin)] {
        // Otherwise this one would take the other's swollen value for the one to return to.
        engine().tweens().stopWobble(*this, kind);
        // The other's completion may have destroyed the node.
        return owner_ ? begin() : Apply{};
    });
    // Marks the step so that `show` passes the plain share, without an ease, and `stopWobble` can
    // find it.
    steps_.back().wobble = kind;
    return *this;
}

Tween& Tween::punchScale(Vec2 amount, float seconds) {
    constexpr float kHalfSwings = 3;
    return addWobble(Wobble::Punch, seconds, [node = owner_.get(), amount] {
        return [=, rest = node->scale()](float share) {
            // Fades twice, once in `swing` and once here: halfway through, the swing is -0.5 and
            // the scale is off by -0.25 of `amount`.
            node->setScale(rest + amount * swing(share, kHalfSwings) * (1 - share));
        };
    });
}

Tween& Tween::shakePosition(Vec2 amount, float seconds, float halfSwings) {
    return addWobble(Wobble::Shake, seconds, [node = owner_.get(), amount, halfSwings] {
        // The amount is in world units but the position is set relative to the parent, so it is
        // converted once, as an offset from the parent's origin. The node needs a parent when the
        // step begins.
        const Transform toWorld = node->parent()->toWorld();
        return [=, rest = node->anchoredPosition(), reach = toWorld.undo(toWorld.origin + amount)](
                   float share) { node->setAnchoredPosition(rest + reach * swing(share, halfSwings)); };
    });
}

Tween& Tween::wait(float seconds) {
    return add(seconds, nullptr);
}

Tween& Tween::call(Action action) {
    // With no length, the step runs its action in the same `advance` that reaches it.
    add(0, nullptr);
    steps_.back().action = std::move(action);
    return *this;
}

}  // namespace ombrila
