#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace ombrila {

/// Turns its node over and over while it is enabled, also when the game's time stands still.
class RotateAnimationScript : public Component {
public:
    /// Degrees.
    float from = 0;
    float to = 0;
    float time = 1;
    Ease ease = Ease::OutExpo;

protected:
    void whenEnabled() override;
    void whenDisabled() override;
};

/// Makes its node breathe while it is enabled, at a slightly different pace each time.
class ScaleAnimationScript : public Component {
public:
    float fromScale = 0.95f;
    float toScale = 1;
    float time = 1;
    bool xScale = true;
    bool yScale = true;
    Loop loopType = Loop::PingPong;

protected:
    void whenEnabled() override;
    void whenDisabled() override;
};

}  // namespace ombrila
