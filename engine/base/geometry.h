#pragma once

#include <glm/glm.hpp>

namespace ombrila {

/// A point, a size or a scale. The y axis points up.
using Vec2 = glm::vec2;

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    /// Whether the two share more than an edge.
    bool overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// Distances inward from the four sides of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets all(float inset) { return {inset, inset, inset, inset}; }
    bool operator==(const Insets&) const = default;
};

/// Takes points of one space into another: the images of the two axes and of the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns counter-clockwise, then moves.
    static Transform of(Vec2 position, float degrees, Vec2 scale);

    Vec2 operator*(Vec2 point) const {
        return {xAxis.x * point.x + yAxis.x * point.y + origin.x,
                xAxis.y * point.x + yAxis.y * point.y + origin.y};
    }
    /// Applies `inner` first.
    Transform operator*(const Transform& inner) const;

    /// True when a scale of zero has flattened the space, so that nothing in it can be seen or hit.
    bool isCollapsed() const;
    /// The point that is taken to `point`; zero in a collapsed space.
    Vec2 undo(Vec2 point) const;
};

/// Named anchor and pivot points of a rectangle.
namespace anchor {
inline constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
}  // namespace anchor

}  // namespace ombrila
