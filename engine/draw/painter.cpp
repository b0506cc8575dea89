/*
 * Turns shapes given in a node's units into vertices, indices and batches of the frame's draw
 * list. The fills and quads end in `mesh`, which places, fades and culls the points, then has
 * `batchFor` find the batch they join. Each painter has its own copy of the place, so a change of
 * its transform ends with it, while the draw list is shared by the whole frame. Vertices, indices
 * and batch counts must grow together, since a new batch starts where the counts of the last one
 * end.
 */
#include "engine/draw/painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/draw/atlas.h"
#include "engine/draw/texture.h"

namespace ombrila {
namespace {

/// The upright box round some points of the screen.
struct Bounds {
    static constexpr float kFar = std::numeric_limits<float>::max();

    // Inside out at first, so that the first point sets all four sides, and a box without points
    // touches nothing.
    float left = kFar;
    float top = kFar;
    float right = -kFar;
    float bottom = -kFar;

    void include(Vec2 point) {
        left = std::min(left, point.x);
        top = std::min(top, point.y);
        right = std::max(right, point.x);
        bottom = std::max(bottom, point.y);
    }

    // Strict on all sides: a box that merely shares an edge with the clip rectangle does not touch
    // it.
    bool touches(const PixelRect& clip) const {
        return right > static_cast<float>(clip.x) && left < static_cast<float>(clip.x + clip.width) &&
               bottom > static_cast<float>(clip.y) && top < static_cast<float>(clip.y + clip.height);
    }
};

std::uint8_t toByte(float channel) {
    // Written as a negation so that NaN gives 0 too, instead of reaching the conversion to an
    // integer.
    if (!(channel > 0)) return 0;
    return channel >= 1 ? 255 : static_cast<std::uint8_t>(std::lrint(channel * 255));
}

}  // namespace

float Painter::pixelsPerUnit() const {
    return std::max(glm::length(place_.toPixels.xAxis), glm::length(place_.toPixels.yAxis));
}

PixelRect Painter::clipTo(const Rect& area) const {
    Bounds bounds;
    // All four corners, because under a rotation any of them can be the outermost.
    for (const Vec2& corner :
         {area.min, area.max, Vec2{area.min.x, area.max.y}, Vec2{area.max.x, area.min.y}}) {
        bounds.include(place_.toPixels * corner);
    }
    const PixelRect& clip = place_.clip;
    if (!bounds.touches(clip)) return {};
    const auto within = [](float value, int from, int length) {
        // Clamped while still a float, since a far-off value might not fit an int.
        const float kept = std::clamp(value, static_cast<float>(from), static_cast<float>(from + length));
        return static_cast<int>(std::lrint(kept));
    };
    const int left = within(bounds.left, clip.x, clip.width);
    const int top = within(bounds.top, clip.y, clip.height);
    // Edges are rounded, not lengths, so that neighbouring areas meet without a gap: from 10.4 to
    // 50.6 gives left 10 and width 51 - 10 = 41.
    return {left, top, within(bounds.right, clip.x, clip.width) - left,
            within(bounds.bottom, clip.y, clip.height) - top};
}

void Painter::snapToPixelRow(Vec2 point) {
    const float y = (place_.toPixels * point).y;
    // A point at row 10.3 moves everything by -0.3, to 10.
    place_.toPixels.origin.y += std::round(y) - y;
}

Patch Painter::patchOf(const Picture& picture) const {
    if (!picture) return {};
    const Sprite& sprite = *picture.sprite_;
    // The flag is asked before `size()`, which would wait for the lock that a decoding worker
    // holds. With no worker at it, `size()` decodes here and now; a width of 0 then means that it
    // failed.
    if (!sprite.ownTexture) return frame_.atlas.patchOf(sprite);
    // Decoding takes a frame or two, and a picture that comes that late is better than a stutter.
    if (sprite.ownTexture->isOnItsWay() || sprite.ownTexture->size().width == 0) return {};
    // Rows of a texture run downwards, so the lower left corner is at v = 1 and the share (0, 1)
    // lands on (0, 0).
    return {&sprite.ownTexture, {{0, 1}, {1, 0}}};
}

Patch Painter::plainPatch() const {
    const std::shared_ptr<const Sprite> white = frame_.atlas.find("white");
    return white ? frame_.atlas.patchOf(*white) : Patch{};
}

void Painter::fill(const Patch& patch, const Rect& area, Color color) {
    quad(patch, {{{area.min, anchor::bottomLeft, color},
                  {{area.max.x, area.min.y}, anchor::bottomRight, color},
                  {area.max, anchor::topRight, color},
                  {{area.min.x, area.max.y}, anchor::topLeft, color}}});
}

void Painter::quad(const Patch& patch, const std::array<MeshPoint, 4>& corners) {
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
    mesh(patch, corners, kTriangles);
}

void Painter::mesh(const Patch& patch, std::span<const MeshPoint> points, std::span<const int> indices) {
    if (patch.texture == nullptr) return;
    DrawList& list = frame_.list;
    const std::size_t firstVertex = list.vertices.size();

    Bounds bounds;
    bool isVisible = false;
    for (const MeshPoint& point : points) {
        const Color& color = point.color;
        const Vertex vertex{
            place_.toPixels * point.position,
            {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a * place_.opacity)},
            // Rounding must not lead outside the texture, which a renderer refuses.
            glm::clamp(patch.at(point.share), 0.f, 1.f)};
        bounds.include(vertex.position);
        // Judged by the rounded byte: a colour at 0.001 opacity becomes 0 and counts as unseen.
        isVisible = isVisible || vertex.color.a > 0;
        list.vertices.push_back(vertex);
    }
    if (!isVisible || !bounds.touches(place_.clip)) {
        // Takes back the vertices just added; left in, they would shift those of every later
        // batch.
        list.vertices.resize(firstVertex);
        return;
    }

    Batch& batch = batchFor(*patch.texture);
    // Indices count from the batch's first vertex: a quad that joins a batch of 4 vertices gets 4,
    // 5, 6, 4, 6, 7. So the vertex count may grow only after this.
    for (const int index : indices) list.indices.push_back(batch.vertexCount + index);
    batch.vertexCount += static_cast<int>(points.size());
    batch.indexCount += static_cast<int>(indices.size());
}

Batch& Painter::batchFor(const std::shared_ptr<Texture>& texture) {
    std::vector<Batch>& batches = frame_.list.batches;
    Batch next{.clip = place_.clip};
    if (!batches.empty()) {
        Batch& last = batches.back();
        // Only the last batch can be joined, as going back to an earlier one would change what is
        // drawn over what.
        if (last.texture == texture && last.clip == place_.clip) return last;
        // Not taken from the size of the vertex list, which holds the new shape's vertices
        // already.
        next.firstVertex = last.firstVertex + last.vertexCount;
        next.firstIndex = last.firstIndex + last.indexCount;
    }
    next.texture = texture;
    return batches.emplace_back(std::move(next));
}

}  // namespace ombrila
