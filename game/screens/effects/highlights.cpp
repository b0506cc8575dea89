/*
 * Animates a ring, a streak, a star and a full-screen flash by tweening an image's opacity, scale
 * or place. The first three share a scheme: createAnim() finds the image, resetAnim() sets the
 * hidden pose, and playAnim() starts tweens under AnimID(), by which a reset finds them again.
 * createAnim() has to come first, since the others use the image untested. The flash is a plain
 * component with its own delay and reset.
 */
#include "game/screens/effects/highlights.h"

#include "engine/draw/image.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "framework/core/jobs/thread.h"

namespace ombrila {

namespace {

constexpr float kRingSeconds = 1.2f;
constexpr float kCounterRingSeconds = 0.6f;
constexpr float kRepeatingRingSeconds = 1.6f;
constexpr float kRingStartOpacity = 0.92f;
constexpr float kStreakOpacity = 0.7f;
constexpr float kStarOpacityLead = 0.5f;
constexpr float kStarHidingSeconds = 0.2f;
constexpr int kFlashDelayMs = 200;
constexpr float kFlashOpacity = 0.6f;

// The node must have a first child.
Image* imageOfFirstChild(const Node& node) {
    return node.child(0)->get<Image>();
}

}  // namespace

// A reset completes its tweens before it sets the pose, since completing one writes its end values.

void EffectCircleScaleOut::createAnim() {
    image = node().get<Image>();
}

void EffectCircleScaleOut::resetAnim() {
    completeTweens(AnimID());
    image->color.a = 0;
    node().setScale(0).setActive(false);
}

void EffectCircleScaleOut::playAnim(Action /*end*/) {
    run(kRingSeconds, false);
}

void EffectCircleScaleOut::onPlayForACounter() {
    onReset();
    run(kCounterRingSeconds, false);
}

void EffectCircleScaleOut::onPlayInfinity() {
    onReset();
    run(kRepeatingRingSeconds, true);
}

// One value drives both properties: while the opacity falls from 0.92 to 0, the scale grows from
// 0.08 to 1.
void EffectCircleScaleOut::run(float seconds, bool repeats) {
    node().setActive(true);
    const auto pose = [this](float opacity) {
        image->color.a = opacity;
        node().setScale(1 - opacity);
    };
    tween(node())
        .value(kRingStartOpacity, 0, seconds, pose)
        .id(AnimID())
        .unscaled()
        .onComplete([this, repeats] {
            // Each repeat is a new run that resets first. A ring that was hidden meanwhile stops
            // here instead.
            if (repeats && isActiveAndEnabled()) return onPlayInfinity();
            onStop();
        });
}

void EffectShine::createAnim() {
    image = imageOfFirstChild(node());
}

void EffectShine::resetAnim() {
    completeTweens(AnimID());
    _isPlaying = false;
    image->color.a = 0;
    // Puts the streak at the left end of its sweep, which with the default distance is 600 units
    // long.
    image->node().setLocalPosition({-distanceToMove, 0}).setActive(false);
}

void EffectShine::playAnim(Action end) {
    _isPlaying = true;
    Node& streak = image->node();
    streak.setActive(true);
    // Both tweens need the same delay, so that the streak brightens as it sets off. `end` belongs
    // to the opacity tween and so runs after half of durationOfEffect, 0.65 seconds by default.
    const float delay = randomValue(0.1f, 0.4f);
    tween(streak).moveTo({distanceToMove, 0}, durationOfEffect).delay(delay).id(AnimID()).unscaled();
    tween(streak)
        .alphaTo(*image, kStreakOpacity, durationOfEffect / 2)
        .delay(delay)
        .id(AnimID())
        .unscaled()
        .onComplete(std::move(end));
}

void EffectStarShine::createAnim() {
    imageStar = imageOfFirstChild(node());
}

void EffectStarShine::resetAnim() {
    completeTweens(AnimID());
    imageStar->color.a = 0;
    imageStar->node().setScale(0).setActive(false);
}

void EffectStarShine::playAnim(Action /*end*/) {
    const float delay = randomValue(0.1f, 0.8f);
    const float seconds = randomValue(0.5f, 1.2f);
    const float size = randomValue(0.8f, 1.2f);
    Node& star = imageStar->node();
    star.setRotation(randomValue(-200, 200)).setActive(true);

    // The opacity runs ahead of the scale: at scale 0.2 it is 0.7, and from 0.5 on it is full.
    const auto pose = [this](float value) {
        imageStar->color.a = std::min(value + kStarOpacityLead, 1.0f);
        imageStar->node().setScale(value);
    };
    tween(star).value(0, size, seconds, pose).delay(delay).id(AnimID()).unscaled().onComplete([this] {
        playHiding();
    });
}

void EffectStarShine::playHiding() {
    // Uses the same id as the growth, so a reset during the fade completes this tween too.
    tween(node()).alphaTo(*imageStar, 0, kStarHidingSeconds).id(AnimID()).unscaled().onComplete([this] {
        onStop();
    });
}

void EffectFullScreenFlash::playEffect() {
    // Ends a fade that is still running, whose completion would otherwise hide the new flash.
    reset();
    KPXThread::onPostStart(*this, kFlashDelayMs, [this] {
        flashObj->color.a = kFlashOpacity;
        flashObj->node().setActive(true);
        namedTween(flashObj->node()).alphaTo(*flashObj, 0, 1).onComplete([this] { reset(); });
    });
}

// Also runs on waking, so flashObj must be set before then.
void EffectFullScreenFlash::reset() {
    stopTweens(flashObj->node());
    flashObj->node().setActive(false);
}

}  // namespace ombrila
