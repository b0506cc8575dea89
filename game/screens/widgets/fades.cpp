/*
 * Two components that change opacity over time. AnimFadeObject drives an opacity group through
 * startLinearChange, while BackgroundDarkScript tweens the alpha of an image, up when it is
 * enabled and down when the closing dialog calls onDisable.
 */
#include "game/screens/widgets/fades.h"

#include "engine/draw/image.h"
#include "engine/scene/node.h"
#include "framework/core/kpx.h"
#include "game/screens/widgets/linear_change.h"

namespace ombrila {

namespace {

constexpr Color kClearGrey{0.18f, 0.18f, 0.18f, 0};
constexpr float kDimSeconds = 0.2f;
constexpr float kLiftSeconds = 0.15f;

}  // namespace

void AnimFadeObject::whenAwake() {
    if (!btnMainImage) btnMainImage = node().get<OpacityGroup>();
    if (!btnMainImage) KPX::e("There is no CanvasGroup!!");
}

void AnimFadeObject::play(float seconds, float from, float to, float delaySeconds) {
    // Without a group, which whenAwake has already logged, playing does nothing.
    if (!btnMainImage) return;
    startLinearChange(node(), from, to, seconds, delaySeconds,
                      [this](float opacity) { btnMainImage->setAlpha(opacity); });
}

void AnimFadeObject::stopAndReset() {
    stopTweens(node(), Reach::WithChildren);
}

void BackgroundDarkScript::whenAwake() {
    if (!backgroundSprite) backgroundSprite = node().get<Image>();
    // Transparent from the start; the fades later change the alpha alone, so the grey stays.
    backgroundSprite->color = kClearGrey;
}

void BackgroundDarkScript::whenEnabled() {
    fade(0, alpha, kDimSeconds);
}

void BackgroundDarkScript::onDisable() {
    fade(alpha, 0, kLiftSeconds);
}

void BackgroundDarkScript::setAlphaForImage(float opacity) {
    backgroundSprite->color.a = opacity;
}

void BackgroundDarkScript::fade(float from, float to, float seconds) {
    // Or a lifting that was cut short by its dialog's hiding could end after the next dimming.
    completeTweens(ID);
    // Follows the completing, which would otherwise overwrite this value with the old tween's end.
    setAlphaForImage(from);
    // Unscaled, so the fade also runs while the game's time stands still.
    tween(node()).alphaTo(*backgroundSprite, to, seconds).ease(Ease::OutBounce).id(ID).unscaled();
}

}  // namespace ombrila
