/*
 * Remembers where the node has been on the canvas and draws that way as a soft-edged ribbon. After
 * a frame, expired points are dropped and a new one may join at the back, so the list stays
 * ordered by age. Drawing joins neighbouring points with two quads, one for each half of the
 * width.
 */
#include "engine/effects/trail.h"

#include "engine/draw/painter.h"
#include "engine/effects/canvas_place.h"
#include "engine/engine.h"

namespace ombrila {
namespace {

// Also keeps neighbouring points apart, so the direction that draw normalizes has a length.
constexpr float kShortestStep = 2;
constexpr std::size_t kMostPoints = 64;

}  // namespace

void Trail::afterFrame() {
    for (Point& point : points_) point.age += engine().time().unscaledDelta;
    std::erase_if(points_, [this](const Point& point) { return point.age >= time; });

    const Vec2 here = placeOnCanvas(node());
    if (!points_.empty() && glm::distance(points_.back().position, here) < kShortestStep) return;
    points_.reserve(kMostPoints);
    // The oldest point makes room, so a fast node gets a shorter ribbon.
    if (points_.size() == kMostPoints) points_.erase(points_.begin());
    points_.push_back({here, 0});
}

void Trail::draw(Painter& painter) {
    if (points_.size() < 2) return;
    painter.useCanvasSpace();
    const Patch patch = painter.plainPatch();

    // A cut through the ribbon: its middle, and its two sides, which are clear to look soft.
    const auto cutAt = [this](std::size_t index) {
        const Point& point = points_[index];
        const Vec2 way =
            index == 0 ? points_[1].position - point.position : point.position - points_[index - 1].position;
        // With a time of 0.2, a width of 24 and an age of 0.05 this is 0.75, and each side lies 9
        // from the middle.
        const float left = 1 - point.age / time;
        const Vec2 toSide = glm::normalize(Vec2{-way.y, way.x}) * (width * left / 2);
        return std::array<MeshPoint, 3>{{{point.position - toSide, anchor::center, color.withAlpha(0)},
                                         {point.position, anchor::center, color.withAlpha(color.a * left)},
                                         {point.position + toSide, anchor::center, color.withAlpha(0)}}};
    };
    auto older = cutAt(0);
    for (std::size_t index = 1; index < points_.size(); ++index) {
        const auto newer = cutAt(index);
        painter.quad(patch, {older[0], newer[0], newer[1], older[1]});
        painter.quad(patch, {older[1], newer[1], newer[2], older[2]});
        older = newer;
    }
}

}  // namespace ombrila
