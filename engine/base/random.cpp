#include "engine/base/random.h"

#include <algorithm>

namespace ombrila {

// The standard distributions differ between libraries, so the ranges are cut by hand.

int Random::range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(next() % span));
}

float Random::range(float min, float max) {
    constexpr std::uint64_t kSteps = (1U << 24U) - 1;  // as many as a float tells apart
    const float share = static_cast<float>(next() & kSteps) / kSteps;
    return std::clamp(min + (max - min) * share, std::min(min, max), std::max(min, max));
}

}  // namespace ombrila
