/*
 * Turns a picture, its tint and its fit into triangles for a painter. Drawing first drops what
 * cannot be seen, then asks for the patch, then builds a mapping that says which part of the
 * picture covers which area. One of three shapes takes it from there: a grid of slices, a rounded
 * outline or a single quad. The mapping supplies colours to all of them, and picture shares to all
 * but the slices, which take theirs from the borders.
 */
#include "engine/draw/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/draw/painter.h"
#include "engine/scene/node.h"

namespace ombrila {
namespace {

constexpr Rect kWholePicture{{0, 0}, {1, 1}};

/// Lays a part of a picture, given in shares of it, over an area.
struct Mapping {
    Rect area;
    Rect part;
    Color bottom;
    Color top;

    MeshPoint at(Vec2 position) const {
        // Divides by the area's size, so neither side may be zero; draw has turned such rectangles
        // away.
        const Vec2 share = (position - area.min) / area.size();
        return {position, part.min + part.size() * share, mix(bottom, top, share.y)};
    }
};

Mapping mappingOf(const Image& image, const Rect& rect) {
    // The lower colour's opacity is multiplied by the tint's, so fading the tint fades both ends
    // of the gradient.
    const Color bottom =
        image.bottomColor ? image.bottomColor->withAlpha(image.bottomColor->a * image.color.a) : image.color;
    Mapping mapping{rect, kWholePicture, bottom, image.color};
    if (image.fit == ImageFit::Contain) {
        // The smaller scale wins: a picture of 50 by 50 in 200 by 100 has scales 4 and 2, and
        // covers a centred area of 100 by 100.
        const Vec2 scales = rect.size() / image.picture.size();
        const Vec2 half = image.picture.size() * std::min(scales.x, scales.y) * 0.5f;
        mapping.area = {rect.center() - half, rect.center() + half};
    } else if (image.fit == ImageFit::Cover) {
        // The larger scale wins and the excess is cut: the same picture keeps (4, 2) / 4 = (1,
        // 0.5) of itself. With a focus of 0.5 the part runs from 0.25 to 0.75 in height.
        const Vec2 scales = rect.size() / image.picture.size();
        const Vec2 kept = scales / std::max(scales.x, scales.y);
        const Vec2 from = (1.f - kept) * image.focus;
        mapping.part = {from, from + kept};
    }
    return mapping;
}

void drawWhole(Painter& painter, const Patch& patch, const Mapping& mapping) {
    const Rect& area = mapping.area;
    painter.quad(patch, {mapping.at(area.min), mapping.at({area.max.x, area.min.y}), mapping.at(area.max),
                         mapping.at({area.min.x, area.max.y})});
}

/// The nine quads of a grid of four by four points.
constexpr auto kSliceTriangles = [] {
    std::array<int, 54> indices{};
    auto next = indices.begin();
    // Points 3, 7 and 11 end a row, so no quad starts there.
    for (const int corner : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
        for (const int step : {0, 1, 5, 0, 5, 4}) *next++ = corner + step;
    }
    return indices;
}();

void drawSliced(Painter& painter, const Patch& patch, const Mapping& mapping, const Image& image) {
    const Insets border = image.picture.border();
    const Vec2 low{border.left, border.bottom};
    const Vec2 high{border.right, border.top};
    const Rect& area = mapping.area;
    float scale = image.borderScale;
    for (const int axis : {0, 1}) {
        const float borders = low[axis] + high[axis];
        // Shrinks the borders until both fit: 20 + 20 in a width of 30 gives a scale of 0.75, and
        // they meet in the middle. One scale serves both axes, so corners keep their proportions.
        if (borders > 0) scale = std::min(scale, area.size()[axis] / borders);
    }

    const Vec2 size = image.picture.size();
    const std::array places{area.min, area.min + low * scale, area.max - high * scale, area.max};
    // Shares are measured on the picture itself, so the border scale does not enter here.
    const std::array shares{Vec2{0, 0}, low / size, 1.f - high / size, Vec2{1, 1}};
    std::array<MeshPoint, 16> points;
    for (std::size_t row = 0; row < 4; ++row) {
        // Only the height of the point matters for the gradient, so one colour serves the whole
        // row.
        const Color color = mapping.at(places[row]).color;
        for (std::size_t column = 0; column < 4; ++column) {
            points[row * 4 + column] = {
                {places[column].x, places[row].y}, {shares[column].x, shares[row].y}, color};
        }
    }
    painter.mesh(patch, points, kSliceTriangles);
}

constexpr int kPointsPerCorner = 8;
constexpr int kRimPoints = 4 * kPointsPerCorner;

/// A fan over the points of the inner rim, and a band between those and the outer rim's.
constexpr auto kRoundedTriangles = [] {
    // With 32 rim points, the fan has 30 triangles and the band 64, which makes 282 indices.
    std::array<int, 3 * (kRimPoints - 2) + 6 * kRimPoints> indices{};
    auto next = indices.begin();
    for (int point = 1; point + 1 < kRimPoints; ++point) {
        for (const int index : {0, point, point + 1}) *next++ = index;
    }
    for (int point = 0; point < kRimPoints; ++point) {
        // Wraps from the last point to the first, which closes the band.
        const int after = (point + 1) % kRimPoints;
        for (const int index :
             {point, after, after + kRimPoints, point, after + kRimPoints, point + kRimPoints}) {
            *next++ = index;
        }
    }
    return indices;
}();

/// The outer rim is clear and lies one pixel outside the inner, which smooths the edge.
void drawRounded(Painter& painter, const Patch& patch, const Mapping& mapping, CornerRadii radii) {
    constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
    // Counter-clockwise from the top right, in step with the angle below, which starts at zero and
    // gains a quarter turn with each corner.
    constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    const Vec2 half = mapping.area.size() * 0.5f;
    const float halfPixel = 0.5f / painter.pixelsPerUnit();

    std::array<MeshPoint, 2 * kRimPoints> points;
    for (int index = 0; index < kRimPoints; ++index) {
        const int corner = index / kPointsPerCorner;
        const Vec2& side = kCorners.at(corner);
        // No more than half the shorter side, so that corners do not cross, and no less than half
        // a pixel, so that the inner radius does not fall below zero.
        const float radius =
            std::max(halfPixel, std::min({side.y > 0 ? radii.top : radii.bottom, half.x, half.y}));
        const Vec2 center = mapping.area.center() + side * (half - radius);
        // Runs from 0 to 1 with both ends included, so each corner covers its full quarter turn
        // and the straight edges arise between neighbouring corners.
        const float along = static_cast<float>(index % kPointsPerCorner) / (kPointsPerCorner - 1);
        const float angle = (static_cast<float>(corner) + along) * kQuarterTurn;
        const Vec2 outward{std::cos(angle), std::sin(angle)};

        const MeshPoint inner = mapping.at(center + outward * (radius - halfPixel));
        points.at(index) = inner;
        // Reuses the inner point's share, because one worked out from the outer position could
        // reach beyond the mapped part of the picture.
        points.at(index + kRimPoints) = {center + outward * (radius + halfPixel), inner.share,
                                         inner.color.withAlpha(0)};
    }
    painter.mesh(patch, points, kRoundedTriangles);
}

}  // namespace

Image::Image(Picture shown, Color tint, ImageFit fitting) : picture(std::move(shown)), fit(fitting) {
    // The colour is a member of the base class, so it cannot stand in the initializer list.
    color = tint;
}

Image::Image(std::string_view sprite, Color tint, ImageFit fitting)
    : Image(Picture::sprite(sprite), tint, fitting) {}

void Image::draw(Painter& painter) {
    const Rect& rect = painter.rect();
    // Before the patch is asked for, so that a picture which is not seen is not waited for.
    if (color.a <= 0 || rect.size().x <= 0 || rect.size().y <= 0 || !painter.shows(rect)) return;
    const Patch patch = painter.patchOf(picture);
    if (patch.texture == nullptr) return;

    const Mapping mapping = mappingOf(*this, rect);
    // Slices take precedence over rounded corners; a sliced picture without borders falls through
    // to the other shapes.
    if (fit == ImageFit::Sliced && picture.border() != Insets{}) {
        drawSliced(painter, patch, mapping, *this);
    } else if (corners.top > 0 || corners.bottom > 0) {
        drawRounded(painter, patch, mapping, corners);
    } else {
        drawWhole(painter, patch, mapping);
    }
}

Image& addImage(Node& parent, std::string name, std::string_view sprite, Color tint) {
    auto& image = parent.addChild(std::move(name)).add<Image>(sprite, tint);
    // Gives the node the picture's own size, whereas a stretched image is sized by its parent and
    // the insets.
    image.node().setSizeDelta(image.picture.size());
    return image;
}

Image& addStretchedImage(Node& parent, std::string name, std::string_view sprite, Color tint, Insets insets) {
    return parent.addChild(std::move(name)).stretch(insets).add<Image>(sprite, tint);
}

}  // namespace ombrila
