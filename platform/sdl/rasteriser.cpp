/*
 * Draws a draw list into a bitmap, batch by batch in list order, so that later triangles blend
 * over earlier ones. Corners are rounded to a subpixel grid, and three edge weights then decide
 * whether a pixel's centre is inside the triangle. The same weights, divided by the area, mix the
 * corners' texture positions and tints for that pixel.
 */
#include "platform/sdl/rasteriser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/draw/texture.h"

namespace ombrila {
namespace {

// Corners are put on a grid this much finer than the pixels. Whole numbers give a pixel on an edge
// to exactly one of the two triangles that share it.
constexpr std::int64_t kSubpixels = 256;
constexpr float kFarthestPixel = 1 << 20;

struct GridPoint {
    std::int64_t x;
    std::int64_t y;
};

// The clamp keeps the products in weightOf() within 64 bits: grid values reach 2^28, differences
// 2^29 and each product 2^58.
GridPoint onGrid(Vec2 position) {
    const Vec2 kept = glm::clamp(position, -kFarthestPixel, kFarthestPixel);
    return {std::llround(kept.x * kSubpixels), std::llround(kept.y * kSubpixels)};
}

struct Edge {
    GridPoint from;
    GridPoint to;

    /// Twice the area of the triangle that it makes with a point; positive on its inner side.
    std::int64_t weightOf(GridPoint point) const {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    }
    /// A triangle owns the points on its top and left edges.
    std::int64_t leastInnerWeight() const {
        // A weight of 0 means that the point is on the edge. With y pointing down and the corners
        // in positive order, left edges run upwards and top edges run to the right; these accept
        // 0. The other edges ask for at least 1, which leaves such a point to the neighbouring
        // triangle.
        return to.y < from.y || (to.y == from.y && to.x > from.x) ? 0 : 1;
    }
};

glm::vec4 channelsOf(Rgba color) {
    return {color.r, color.g, color.b, color.a};
}

glm::vec4 sample(const Bitmap& texture, Vec2 uv) {
    const Vec2 last{texture.width - 1, texture.height - 1};
    const Vec2 place = glm::clamp(uv * (last + 1.f) - 0.5f, Vec2{0, 0}, last);
    const glm::ivec2 low{place};
    const glm::ivec2 high{glm::min(place + 1.f, last)};
    const Vec2 share = place - Vec2{low};
    const auto along = [&](const Rgba* row) {
        return glm::mix(channelsOf(row[low.x]), channelsOf(row[high.x]), share.x);
    };
    return glm::mix(along(texture.row(low.y)), along(texture.row(high.y)), share.y);
}

// The color's channels run from 0 to 255 and are not multiplied by its alpha. Adding 0.5 rounds to
// nearest, as the conversion cuts off the fraction. The target keeps its own alpha.
void blend(Rgba& pixel, const glm::vec4& color) {
    const glm::vec<4, std::uint8_t> mixed{glm::mix(channelsOf(pixel), color, color.a / 255) + 0.5f};
    pixel = {mixed.r, mixed.g, mixed.b, pixel.a};
}

void drawTriangle(Bitmap& target, const Bitmap& texture, PixelRect clip, const Vertex& a, Vertex b,
                  Vertex c) {
    const std::int64_t area = Edge{onGrid(a.position), onGrid(b.position)}.weightOf(onGrid(c.position));
    if (area == 0) return;
    // Swapping two corners makes the weights positive inside, so triangles of either winding are
    // drawn. `area` keeps its old sign, hence the std::abs() below.
    if (area < 0) std::swap(b, c);
    // Each edge faces the corner whose weight it gives.
    const std::array<Edge, 3> edges{{{onGrid(b.position), onGrid(c.position)},
                                     {onGrid(c.position), onGrid(a.position)},
                                     {onGrid(a.position), onGrid(b.position)}}};
    const glm::mat3x2 uvs{a.uv, b.uv, c.uv};
    const auto tints = glm::mat3x4{channelsOf(a.color), channelsOf(b.color), channelsOf(c.color)} / 255.f;

    const Vec2 clipMin{clip.x, clip.y};
    const Vec2 clipMax = clipMin + Vec2{clip.width, clip.height};
    const glm::ivec2 min{
        glm::clamp(glm::min(a.position, glm::min(b.position, c.position)), clipMin, clipMax)};
    // The added 1 makes up for the cut to whole numbers, as the loops stop before max: 5.3 becomes
    // 6, and pixel 5 is still visited. The clip must lie within the target, for nothing else
    // bounds the pixels written.
    const glm::ivec2 max{
        glm::clamp(glm::max(a.position, glm::max(b.position, c.position)) + 1.f, clipMin, clipMax)};
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) {
            const GridPoint center{x * kSubpixels + kSubpixels / 2, y * kSubpixels + kSubpixels / 2};
            const auto holds = [center](const Edge& edge) {
                return edge.weightOf(center) >= edge.leastInnerWeight();
            };
            if (!holds(edges[0]) || !holds(edges[1]) || !holds(edges[2])) continue;
            const glm::vec3 weights{edges[0].weightOf(center), edges[1].weightOf(center),
                                    edges[2].weightOf(center)};
            // The three weights add up to the area, so the shares add up to 1.
            const glm::vec3 shares = weights / static_cast<float>(std::abs(area));
            blend(target.row(y)[x], sample(texture, uvs * shares) * (tints * shares));
        }
    }
}

}  // namespace

Bitmap rasterise(const DrawList& frame) {
    Bitmap target = Bitmap::filled(frame.size, DrawList::kBackdrop);
    for (const Batch& batch : frame.batches) {
        const Bitmap& texture = batch.texture->pixels();
        // sample() needs at least one texel.
        if (texture.isEmpty()) continue;
        const auto vertex = [&](int index) {
            // Indices count from the batch's own first vertex, not from the start of the frame's.
            return frame.vertices[batch.firstVertex + frame.indices[batch.firstIndex + index]];
        };
        for (int index = 0; index < batch.indexCount; index += 3) {
            drawTriangle(target, texture, batch.clip, vertex(index), vertex(index + 1), vertex(index + 2));
        }
    }
    return target;
}

}  // namespace ombrila
