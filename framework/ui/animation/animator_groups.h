#pragma once

#include <string_view>
#include <vector>

#include "engine/effects/animator.h"

namespace ombrila {

/// Plays one clip on several animators, which are stopped when it wakes.
class KPXStartStopAnimationScript : public Component {
public:
    std::vector<Animator*> animations;

    void playAnimations(std::string_view name, WrapMode wrapMode);
    void stopAnimations();

protected:
    void whenAwake() override { stopAnimations(); }
};

/// Plays one state, at one speed, on several animators, which are stopped when it wakes.
class KPXStartStopAnimScript : public Component {
public:
    std::vector<Animator*> animators;

    void playAnimations(std::string_view state, float speed);

protected:
    void whenAwake() override;
};

class VelqoStartStopAnimScript : public KPXStartStopAnimScript {};

}  // namespace ombrila
