#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace ombrila {

class Image;
class OpacityGroup;

/// Fades the opacity group of its node.
class AnimFadeObject final : public Component {
public:
    OpacityGroup* btnMainImage = nullptr;
    float delay = 0;
    float duration = 1;

    void play(float seconds, float from, float to, float delaySeconds);
    void playForward() { play(duration, 0, 1, delay); }
    void playReverted() { play(duration, 1, 0, delay); }
    void stopAndReset();

private:
    void whenAwake() override;
    void whenDisabled() override { stopAndReset(); }
};

/// Dims the screen behind a dialog each time the dialog opens.
class BackgroundDarkScript final : public Component {
public:
    static constexpr TweenId ID = 5234324;

    /// The image of its own node unless set.
    Image* backgroundSprite = nullptr;
    float alpha = 0.5f;

    /// For the closing dialog to call: lifts the dimming.
    void onDisable();
    void setAlphaForImage(float opacity);

private:
    void whenAwake() override;
    void whenEnabled() override;
    void fade(float from, float to, float seconds);
};

}  // namespace ombrila
