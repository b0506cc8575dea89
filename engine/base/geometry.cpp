/*
 * Builds, chains and inverts affine transforms that are kept as the images of two axes and an
 * origin. The inverse divides by the determinant, so a collapsed space is ruled out first.
 */
#include "engine/base/geometry.h"

#include <cmath>

namespace ombrila {
namespace {

float determinant(const Transform& transform) {
    return transform.xAxis.x * transform.yAxis.y - transform.yAxis.x * transform.xAxis.y;
}

}  // namespace

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Transform Transform::operator*(const Transform& inner) const {
    // Axes are directions, so the outer origin is not added to them; only the inner origin is
    // taken over as a point.
    const auto direction = [this](Vec2 v) {
        return Vec2{xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y};
    };
    return {direction(inner.xAxis), direction(inner.yAxis), *this * inner.origin};
}

bool Transform::isCollapsed() const {
    constexpr float kSmallestArea = 1e-20f;
    return std::abs(determinant(*this)) < kSmallestArea;
}

Vec2 Transform::undo(Vec2 point) const {
    if (isCollapsed()) return {0, 0};
    const Vec2 offset = point - origin;
    // Multiplies by the inverse matrix: with axes (2, 0) and (0, 4), an offset of (6, 8) gives
    // (24, 16) / 8 = (3, 2).
    return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} /
           determinant(*this);
}

}  // namespace ombrila
