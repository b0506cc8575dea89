#pragma once

#include "engine/draw/picture.h"
#include "engine/scene/component.h"
#include "framework/ui/effects/content.h"

namespace ombrila {

class Image;
class Trail;

/// Flies to a place, in world units. A child named "OnAwake" is left behind where it starts and one
/// named "OnDeath" where it lands; both are activated then, and must remove themselves.
class VelqoStrikeEffect : public KPXEffect {
public:
    Action onReach;
    /// Runs after `onReach`; the effect ends with it.
    RoutineStep onReachCoroutine;
    Vec2 targetPosition{0, 0};

    /// A node is followed as it moves.
    void SetTarget(Node& followed) { target = followed; }
    void SetTarget(Vec2 position) { targetPosition = position; }

protected:
    virtual Vec2 GetNewPosition(Vec2 destination) = 0;
    void onLaunch() override;

    Vec2 startPosition{0, 0};

private:
    bool fly();
    void arrive();
    void leaveBehind(std::string_view childName) const;

    Handle<Node> target;
};

/// Flies on a curve drawn at random, in the game's time.
class VelqoNodeEffect : public VelqoStrikeEffect {
public:
    /// Each a pair of bounds. The speed is in flights a second.
    Vec2 speedMinMax{1, 1};
    Vec2 offsetDistaceMinMax{0, 0};
    Vec2 offsetAngleMinMax{0, 0};

    /// A routine that lasts until the trail has faded.
    RoutineStep Death() const;

protected:
    void onInit() override;
    Vec2 GetNewPosition(Vec2 destination) override;
    /// Moves on by that many seconds.
    Vec2 advance(Vec2 destination, float seconds);

    Vec2 offset{0, 0};

private:
    Trail* trail = nullptr;
    float _speed = 1;
    /// The share of the flight that is left.
    float time = 1;
};

/// A collected thing on its way to a counter. It flies on while the game's time stands still.
class VelqoCollectionEffect final : public VelqoNodeEffect {
public:
    Image* iconSprite = nullptr;

    void SetIcon(const Picture& picture) const;
    void SetOrder(int /*order*/) {}

private:
    void onInit() override;
    void onLaunch() override;
    Vec2 GetNewPosition(Vec2 destination) override;
};

}  // namespace ombrila
