#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace ombrila {

struct Sprite;

/// Something that can be shown: a sprite of the atlas, or a picture with a texture of its own,
/// which is freed with its last holder. Cheap to copy. An empty one shows nothing.
class Picture {
public:
    Picture() = default;
    explicit Picture(std::shared_ptr<const Sprite> sprite) : sprite_(std::move(sprite)) {}

    /// An unknown name is reported, and gives an empty picture.
    static Picture sprite(std::string_view name);
    /// A JPEG or PNG file of the resources, named without its extension ("Backgrounds/1-tutorial");
    /// empty when there is none. Returns at once: the file is decoded on a worker if frames are
    /// being drawn, and otherwise not before it is needed.
    static Picture fromResource(std::string_view name);
    /// Decodes a JPEG or PNG file's bytes now, on any thread; empty when they are no picture.
    static Picture fromBytes(std::string bytes);

    explicit operator bool() const { return sprite_ != nullptr; }
    bool operator==(const Picture&) const = default;

    /// The name of the sprite or of the resource.
    std::string_view name() const;
    /// A sprite's in interface units; any other's in pixels, for which it must be decoded.
    Vec2 size() const;
    /// The parts of a sprite that keep their size when it is sliced.
    Insets border() const;

private:
    friend class Painter;

    std::shared_ptr<const Sprite> sprite_;
};

}  // namespace ombrila
