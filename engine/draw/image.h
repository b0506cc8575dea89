#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/graphic.h"
#include "engine/draw/picture.h"

namespace ombrila {

/// How a picture fills a rectangle.
enum class ImageFit {
    /// Stretched, but for the sprite's borders if it has any. Borders that do not fit shrink alike
    /// on all sides, so that a pill stays round.
    Sliced,
    /// Stretched, borders and all.
    Stretch,
    /// Whole and in its own shape, centred.
    Contain,
    /// Over all of the rectangle in its own shape; what sticks out is cut off.
    Cover,
};

struct CornerRadii {
    float top = 0;
    float bottom = 0;

    static constexpr CornerRadii all(float radius) { return {radius, radius}; }
};

/// Shows a picture in its node's rectangle, tinted with `color`. The sprite "white" gives a plain
/// colour.
class Image : public Graphic {
public:
    Image() = default;
    explicit Image(Picture shown, Color tint = {}, ImageFit fitting = ImageFit::Sliced);
    explicit Image(std::string_view sprite, Color tint = {}, ImageFit fitting = ImageFit::Sliced);

    Picture picture;
    ImageFit fit = ImageFit::Sliced;
    /// Scales the borders of a sliced sprite, and so the radius of its corners.
    float borderScale = 1;
    /// Makes the tint a gradient, from `color` at the top to this at the bottom. Its opacity is a
    /// share of that of `color`, so that fading the image fades all of it.
    std::optional<Color> bottomColor;
    /// The part that `Cover` keeps, such as `anchor::bottom`.
    Vec2 focus = anchor::center;
    /// Rounds the corners of a picture that is not sliced.
    CornerRadii corners;

    void draw(Painter& painter) override;
};

/// Adds a child that shows a sprite at its own size, in the parent's centre.
Image& addImage(Node& parent, std::string name, std::string_view sprite, Color tint = {});
/// Adds a child that shows a sprite over the whole parent, less the insets.
Image& addStretchedImage(Node& parent, std::string name, std::string_view sprite, Color tint = {},
                         Insets insets = {});

}  // namespace ombrila
