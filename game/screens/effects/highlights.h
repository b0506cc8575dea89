#pragma once

#include "framework/ui/animation/anim_base.h"

namespace ombrila {

class Image;

/// A ring, the image of its own node, that grows and fades. It is inactive between its runs.
class EffectCircleScaleOut final : public UIAnimBaseScript {
public:
    /// One short run.
    void onPlayForACounter();
    /// Until it is stopped or its node is hidden.
    void onPlayInfinity();

private:
    void createAnim() override;
    void resetAnim() override;
    void stopAnim() override { resetAnim(); }
    void playAnim(Action end) override;
    void run(float seconds, bool repeats);

    Image* image = nullptr;
};

/// A streak of light, the image of its first child, that sweeps across a button.
class EffectShine final : public UIAnimBaseScript {
public:
    /// To either side of the middle.
    int distanceToMove = 300;
    float durationOfEffect = 1.3f;

    bool isPlaying() const { return _isPlaying; }

private:
    void createAnim() override;
    void resetAnim() override;
    void stopAnim() override { resetAnim(); }
    void playAnim(Action end) override;

    Image* image = nullptr;
    bool _isPlaying = false;
};

/// A star, the image of its first child, that twinkles once.
class EffectStarShine final : public UIAnimBaseScript {
public:
    void playHiding();

private:
    void createAnim() override;
    void resetAnim() override;
    void stopAnim() override { resetAnim(); }
    void playAnim(Action end) override;

    Image* imageStar = nullptr;
};

/// A flash over the whole screen.
class EffectFullScreenFlash final : public Component {
public:
    Image* flashObj = nullptr;

    void playEffect();
    void stopParticles() { reset(); }

private:
    void whenAwake() override { reset(); }
    void reset();
};

}  // namespace ombrila
