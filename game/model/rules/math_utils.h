/*
 * Measures distances: the straight line between two points, and the absolute difference between
 * two numbers.
 */
#pragma once

#include <cmath>

#include "engine/base/geometry.h"

namespace ombrila {

struct MathUtils {
    static float distanceBetweenTwoPoints(Vec2 a, Vec2 b) { return glm::distance(a, b); }
    static float distanceBetween(float a, float b) { return std::abs(a - b); }
};

}  // namespace ombrila
