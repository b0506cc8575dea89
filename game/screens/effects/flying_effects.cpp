/*
 * Moves an effect from where it was launched to a target, then runs the arrival callbacks.
 * onLaunch() starts a routine that repeats fly() while it returns true, and fly() asks
 * GetNewPosition() for the next place. arrive() completes the effect once onReachCoroutine is
 * done. The derived classes share advance() but pass it different clocks.
 */
#include "game/screens/effects/flying_effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/draw/image.h"
#include "engine/effects/trail.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "game/screens/effects/random_within.h"

namespace ombrila {

namespace {

constexpr float kArrivedSquaredDistance = 1e-10f;
constexpr float kPopSeconds = 0.2f;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

}  // namespace

void VelqoStrikeEffect::onLaunch() {
    leaveBehind("OnAwake");
    startPosition = node().worldPosition();
    startRoutine([this] { return fly(); });
}

bool VelqoStrikeEffect::fly() {
    // When the followed node is gone, the flight ends at its last known place.
    if (target) targetPosition = target->worldPosition();
    const Vec2 position = GetNewPosition(targetPosition);
    node().setWorldPosition(position);

    const Vec2 left = targetPosition - position;
    if (left.x * left.x + left.y * left.y >= kArrivedSquaredDistance) return true;
    arrive();
    return false;
}

void VelqoStrikeEffect::arrive() {
    leaveBehind("OnDeath");
    if (onReach) onReach();
    startRoutine([this] {
        if (onReachCoroutine && onReachCoroutine()) return true;
        setAsCompleted();
        return false;
    });
}

// Hands the child to this node's parent, so that it does not go away with the effect. A node with
// such a child must have a parent.
void VelqoStrikeEffect::leaveBehind(std::string_view childName) const {
    Node* child = node().find(childName);
    if (!child) return;
    child->setParentKeepingPlace(*node().parent());
    child->setActive(true);
}

void VelqoNodeEffect::onInit() {
    trail = node().get<Trail>();
    _speed = randomWithin(speedMinMax);
    const float angle = randomWithin(offsetAngleMinMax) * kRadiansPerDegree;
    offset = Vec2{std::cos(angle), std::sin(angle)} * randomWithin(offsetAngleMinMax);
}

Vec2 VelqoNodeEffect::GetNewPosition(Vec2 destination) {
    return advance(destination, engine().time().delta);
}

// `time` falls from 1, which gives the start, to 0, which gives exactly the destination, as the
// offset shrinks with it. From 0 to 10 with an offset of -1, at 0.5 the aim is 9.5 and the place
// 4.75. The clamp keeps a long frame from overshooting.
Vec2 VelqoNodeEffect::advance(Vec2 destination, float seconds) {
    time = std::max(0.0f, time - seconds * _speed);
    const Vec2 aim = destination + offset * time;
    return aim + (startPosition - aim) * time;
}

RoutineStep VelqoNodeEffect::Death() const {
    const double end = engine().time().elapsed + (trail ? trail->time : 0);
    return [end] { return engine().time().elapsed < end; };
}

void VelqoCollectionEffect::onInit() {
    // Needed for the trail and the speed; the offset it draws is replaced below by one along x.
    VelqoNodeEffect::onInit();
    const float reach = randomWithin(offsetDistaceMinMax);
    offset = {reach * randomWithin(offsetAngleMinMax), 0};
}

void VelqoCollectionEffect::onLaunch() {
    if (Node* item = node().child(0)) namedTween(item->setScale(0)).scaleTo({1, 1}, kPopSeconds).unscaled();
    VelqoNodeEffect::onLaunch();
}

Vec2 VelqoCollectionEffect::GetNewPosition(Vec2 destination) {
    return advance(destination, engine().time().unscaledDelta);
}

void VelqoCollectionEffect::SetIcon(const Picture& picture) const {
    if (iconSprite) iconSprite->picture = picture;
}

}  // namespace ombrila
