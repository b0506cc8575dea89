#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "framework/ui/animation/anim_base.h"

namespace ombrila {

// Each Vec2 here is a pair of bounds.

/// Now and then plays a few of its effects, picked at random.
class VelqoRandomEffectPlayer final : public Component {
public:
    std::vector<UIAnimBaseScript*> effectList;
    bool autoPlay = false;
    bool playAtFirstRun = false;
    /// Seconds.
    Vec2 intervalPerEveryPlay{10, 20};
    /// Never the upper bound, unless it equals the lower.
    Vec2 numberOfEffectPerPlay{1, 1};

    void onPlay();
    void onStop();
    void stopAll();
    void runEffects();

private:
    void whenAwake() override { onStop(); }
    void whenStarted() override;
    void eachFrame() override;

    float timer = 0;
    bool isPlaying = false;
};

/// Turns and sizes a decoration at random when it wakes.
class RandomTransforms final : public Component {
public:
    Vec2 rotationZ{0, 0};
    Vec2 scaleX{1, 1};
    Vec2 scaleY{1, 1};
    Vec2 scale{1, 1};

private:
    void whenAwake() override;
};

}  // namespace ombrila
