#pragma once

#include <algorithm>
#include <functional>

#include "engine/tween/tweens.h"

namespace ombrila {

/// Starts a change at an even pace, whatever the time scale, in place of any that runs on the node.
inline Tween& startLinearChange(Node& node, float from, float to, float seconds, float delaySeconds,
                                std::function<void(float)> apply) {
    constexpr float kShortestDelay = 0.01f;
    stopTweens(node);
    apply(from);
    return namedTween(node)
        .ease(Ease::Linear)
        .value(from, to, seconds, std::move(apply))
        .delay(std::max(delaySeconds, kShortestDelay))
        .unscaled();
}

}  // namespace ombrila
