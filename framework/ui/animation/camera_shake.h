#pragma once

#include "engine/scene/node.h"

namespace ombrila {

/// Jolts a node about its place for a while, in the game's time.
class KPXCameraShakeScript : public Component {
public:
    /// Its own node unless set.
    Handle<Node> camTransform;
    float shakeAmount = 0.2f;
    float decreaseFactor = 1.5f;

    void startShaking(float seconds);

protected:
    void whenAwake() override;
    void afterFrame() override;

private:
    Vec2 originalPos{0, 0};
    float shakeDuration = 0;
    bool canShake = false;
};

}  // namespace ombrila
