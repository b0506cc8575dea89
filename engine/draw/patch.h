#pragma once

#include <memory>

#include "engine/base/geometry.h"

namespace ombrila {

class Texture;

/// A rectangle of a texture. `uv.min` is what a picture shows at its lower left corner.
struct Patch {
    /// None for an empty picture, with which nothing is drawn.
    const std::shared_ptr<Texture>* texture = nullptr;
    Rect uv;

    /// The place in the texture of a point given in shares of the patch.
    Vec2 at(Vec2 share) const { return uv.min + uv.size() * share; }
};

}  // namespace ombrila
