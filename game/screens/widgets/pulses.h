#pragma once

#include "framework/ui/animation/anim_base.h"

namespace ombrila {

/// Makes its node breathe while it is enabled. It takes the node's scale, so give it a button's
/// face and not the node that dips.
class AnimateButtonScript : public Component {
public:
    /// The greater swell is then the vertical one.
    bool isHorizontalAnim = true;

    void onManualPlay() { playAnim(); }

protected:
    float primaryScale = 1.06f;
    float secondaryScale = 1.01f;

private:
    void whenEnabled() override { playAnim(); }
    void whenDisabled() override;
    void playAnim();
};

/// The same, more gently.
class LifeAnimScript final : public AnimateButtonScript {
public:
    LifeAnimScript();
};

/// Grows its node from nothing.
class LifeScaleAnimScript final : public UIAnimBaseScript {
private:
    void resetAnim() override;
    void stopAnim() override;
    void playAnim(Action end) override;
};

}  // namespace ombrila
