/*
 * Maps the share of time that has passed to the share of the change to show, with a closed formula
 * per curve and a small loop for the bounces.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace ombrila {
namespace {

/// A fall, and three hops that are each half as long as the one before.
float bounce(float time) {
    constexpr float kFalls = 2.75f;  // the whole length, in lengths of the first fall
    float at = time * kFalls;
    if (at < 1) return at * at;
    at -= 1;
    float half = 0.5f;
    for (int hop = 1; hop < 3 && at > 2 * half; ++hop) {
        at -= 2 * half;
        half /= 2;
    }
    // Each hop is a parabola that starts and ends at 1 and dips by `half` squared. At time 0.8,
    // `at` is 2.2, then 0.2 into the second hop with `half` 0.25, giving 0.94.
    return 1 - half * half + (at - half) * (at - half);
}

}  // namespace

float eased(Ease ease, float time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    constexpr float kOvershoot = 1.7f;
    const float left = 1 - time;
    switch (ease) {
        case Ease::Linear: return time;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return time < 0.5f ? 2 * time * time : 1 - 2 * left * left;
        case Ease::InCubic: return time * time * time;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InOutCubic: return time < 0.5f ? 4 * time * time * time : 1 - 4 * left * left * left;
        case Ease::InOutSine: return (1 - std::cos(std::numbers::pi_v<float> * time)) / 2;
        case Ease::OutQuart: return 1 - left * left * left * left;
        // Reaches only about 0.999 by itself; the check for 1 above closes the gap.
        case Ease::OutExpo: return 1 - std::exp2(-10 * time);
        // Passes 1 on the way, by about a tenth near time 0.58.
        case Ease::OutBack: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
        case Ease::OutBounce: return bounce(time);
    }
    return time;
}

}  // namespace ombrila
