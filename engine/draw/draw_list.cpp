/*
 * Empties a frame for reuse and compares two frames, leaving the vertices, compared as raw bytes,
 * for last.
 */
#include "engine/draw/draw_list.h"

#include <cstring>

namespace ombrila {

void DrawList::restart(PixelSize frameSize) {
    size = frameSize;
    vertices.clear();
    indices.clear();
    batches.clear();
}

bool DrawList::operator==(const DrawList& other) const {
    // Padding could differ between equal vertices; 8 + 4 + 8 bytes leave none.
    static_assert(sizeof(Vertex) == 2 * sizeof(Vec2) + sizeof(Rgba), "Vertices are compared as bytes");
    if (size != other.size || batches != other.batches || indices != other.indices) return false;
    return vertices.size() == other.vertices.size() &&
           (vertices.empty() ||
            std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(Vertex)) == 0);
}

}  // namespace ombrila
