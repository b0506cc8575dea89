#pragma once

#include <array>
#include <span>

#include "engine/base/color.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/patch.h"
#include "engine/draw/picture.h"

namespace ombrila {

class Atlas;
class GlyphCache;

/// A corner of a triangle, in the painter's space.
struct MeshPoint {
    Vec2 position;
    /// Shares of the patch.
    Vec2 share;
    Color color;
};

/// Adds shapes to the frame for one component: in its node's space, faded and clipped as its node
/// is. What cannot be seen is left out.
class Painter {
public:
    /// What all painters of a frame share.
    struct Frame {
        DrawList& list;
        Atlas& atlas;
        GlyphCache& glyphs;
        Transform canvasToPixels;
    };

    /// Where a node is drawn.
    struct Place {
        Rect rect;
        Transform toPixels;
        float opacity = 1;
        PixelRect clip;
    };

    Painter(const Frame& frame, const Place& place) : frame_(frame), place_(place) {}

    /// The node's rectangle.
    const Rect& rect() const { return place_.rect; }
    const Transform& toPixels() const { return place_.toPixels; }
    /// The length on the screen of one unit, along the axis that is stretched more.
    float pixelsPerUnit() const;
    /// Whether any of the area can be on the screen.
    bool shows(const Rect& area) const { return !clipTo(area).isEmpty(); }
    /// The pixels of the clip rectangle that lie in the upright box round the area.
    PixelRect clipTo(const Rect& area) const;

    /// Goes on in the canvas's space, for what a node leaves behind when it moves.
    void useCanvasSpace() { place_.toPixels = frame_.canvasToPixels; }
    /// Moves all that follows by less than a pixel, so that the point lies between two pixel rows.
    void snapToPixelRow(Vec2 point);

    /// Valid while the picture is held.
    Patch patchOf(const Picture& picture) const;
    /// For shapes of a plain colour.
    Patch plainPatch() const;
    GlyphCache& glyphs() const { return frame_.glyphs; }

    void fill(const Patch& patch, const Rect& area, Color color);
    /// The corners go round the shape, from the lower left one.
    void quad(const Patch& patch, const std::array<MeshPoint, 4>& corners);
    /// Each three indices are a triangle.
    void mesh(const Patch& patch, std::span<const MeshPoint> points, std::span<const int> indices);

private:
    Batch& batchFor(const std::shared_ptr<Texture>& texture);

    const Frame& frame_;
    Place place_;
};

}  // namespace ombrila
