#pragma once

namespace ombrila {

enum class Ease {
    Linear,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutSine,
    OutQuart,
    OutExpo,
    OutBack,
    OutBounce
};

/// How far along a change is after the share `time` of its duration: exactly 0 at 0 and 1 at 1.
float eased(Ease ease, float time);

}  // namespace ombrila
