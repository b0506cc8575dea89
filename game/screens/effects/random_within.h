#pragma once

#include "engine/base/geometry.h"
#include "framework/core/utils/utils.h"

namespace ombrila {

/// From `bounds.x` to `bounds.y`, both included.
inline float randomWithin(Vec2 bounds) {
    return KPXUtils::random(bounds.x, bounds.y);
}

}  // namespace ombrila
