#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/base/geometry.h"
#include "engine/draw/bitmap.h"

namespace ombrila {

class Texture;

/// The atlas is made at one and at two pixels a unit.
inline constexpr int kAtlasPageCount = 2;

/// What a `Picture` refers to.
struct Sprite {
    std::string name;
    /// None for a sprite of the atlas, which the other members describe.
    std::shared_ptr<Texture> ownTexture;
    Vec2 size{0, 0};
    Insets border;
    std::array<PixelRect, kAtlasPageCount> placeOnPage{};
};

}  // namespace ombrila
