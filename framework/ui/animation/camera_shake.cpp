/*
 * Moves the node to a random point around its remembered place each frame until the time runs out,
 * then puts it back.
 */
#include "framework/ui/animation/camera_shake.h"

#include "engine/engine.h"

namespace ombrila {
namespace {

constexpr float kSlowestShakenScale = 0.1f;

Vec2 pointInUnitCircle(Random& random) {
    while (true) {
        const Vec2 point{random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f)};
        // Corners of the square are drawn again: (0.9, 0.9) has length 1.27.
        if (glm::length(point) <= 1) return point;
    }
}

}  // namespace

void KPXCameraShakeScript::whenAwake() {
    if (!camTransform) camTransform = node();
}

void KPXCameraShakeScript::startShaking(float seconds) {
    if (!camTransform) return;
    // In the middle of a shake the node is not where it belongs.
    if (!canShake) originalPos = camTransform->localPosition();
    shakeDuration = seconds;
    canShake = true;
}

void KPXCameraShakeScript::afterFrame() {
    // While time nearly stands still, the remaining duration is kept.
    if (!canShake || !camTransform || engine().time().scale < kSlowestShakenScale) return;
    if (shakeDuration > 0) {
        camTransform->setLocalPosition(originalPos + pointInUnitCircle(engine().random()) * shakeAmount);
        // With the default factor of 1.5, `startShaking(3)` lasts about 2 seconds.
        shakeDuration -= engine().time().delta * decreaseFactor;
        return;
    }
    shakeDuration = 0;
    camTransform->setLocalPosition(originalPos);
    canShake = false;
}

}  // namespace ombrila
