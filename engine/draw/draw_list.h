#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/draw/bitmap.h"

namespace ombrila {

class Texture;

struct Vertex {
    /// In pixels from the top left corner.
    Vec2 position;
    Rgba color;
    /// Shares of the texture, from its top left corner.
    Vec2 uv;
};

/// Triangles that share a texture and a clip rectangle: one draw call.
struct Batch {
    std::shared_ptr<Texture> texture;
    /// Tells two frames apart that differ only in their texture's pixels.
    std::uint64_t textureRevision = 0;
    PixelRect clip;
    int firstVertex = 0;
    int vertexCount = 0;
    /// The indices count from `firstVertex`.
    int firstIndex = 0;
    int indexCount = 0;

    bool operator==(const Batch&) const = default;
};

/// A frame, back to front, to be blended over `kBackdrop` with linear filtering.
struct DrawList {
    static constexpr Rgba kBackdrop{0x1B, 0x20, 0x38, 0xFF};

    PixelSize size;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;

    /// Empties it for a new frame, and keeps its memory.
    void restart(PixelSize frameSize);
    bool operator==(const DrawList& other) const;
};

}  // namespace ombrila
