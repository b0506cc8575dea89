#pragma once

#include "engine/base/geometry.h"
#include "framework/ui/animation/anim_base.h"

namespace ombrila {

class OpacityGroup;

/// Brings buttons into view with their screen, and takes them out again.
class AnimationButtonsBase : public Component {
public:
    virtual void playWith(bool /*isForward*/, float /*duration*/, float /*delay*/, bool /*playAlpha*/) {}
    virtual void play() {}
    virtual void playReverted() {}
    virtual void stopAndReset() {}
};

/// Slides its node sideways between `startPosition` and where it lay when it woke. It holds the
/// vertical anchored position at 0, and fades the node's opacity group if it has one.
class AnimMoveOneDirectionButtons final : public AnimationButtonsBase {
public:
    OpacityGroup* btnMainImage = nullptr;
    /// The horizontal anchored position out of view.
    float startPosition = 0;
    float delay = 0;
    float duration = 1;

    void playWith(bool isForward, float seconds, float delaySeconds, bool playAlpha) override;
    void play() override { playWith(true, duration, delay, true); }
    void playReverted() override { playWith(false, duration, delay, true); }
    void stopAndReset() override;
    /// Takes the present position as the one in view.
    void updateStartPosition();

    float getPosition() const;
    void setPosition(float x);

private:
    void whenAwake() override;
    void whenDisabled() override { stopAndReset(); }
    void setOpacity(float opacity) const;

    float basePosition = 0;
};

/// Moves its node between two local positions while its opacity group fades.
class AnimMoveToButtons : public UIAnimBaseScript {
public:
    Vec2 startPosition{0, 0};
    Vec2 stopPosition{0, 0};
    float startAlpha = 1;
    float stopAlpha = 1;
    float delay = 0;
    float duration = 1;

private:
    void resetAnim() override;
    void stopAnim() override;
    void playAnim(Action end) override;
};

class AnimHideTopButtons final : public AnimMoveToButtons {};

/// Drives the `AnimMoveToButtons` of a node, if it has one.
namespace VelqoButtonUtils {

void playMoveAnimation(const Node& object);
void stopMoveAnimation(const Node& object);

inline void playMoveAnimation(const Component& button) {
    playMoveAnimation(button.node());
}

inline void stopMoveAnimation(const Component& button) {
    stopMoveAnimation(button.node());
}

}  // namespace VelqoButtonUtils

}  // namespace ombrila
