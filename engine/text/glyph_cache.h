#pragma once

#include <compare>
#include <map>
#include <optional>
#include <vector>

#include "engine/draw/bitmap.h"
#include "engine/draw/patch.h"
#include "engine/text/typeface.h"

namespace ombrila {

class Atlas;

/// The glyphs that have been drawn, each at its size, in the atlas's spare rows.
class GlyphCache {
public:
    struct Key {
        Typeface* typeface;
        GlyphId glyph;
        /// The font size in pixels.
        float size;
        /// By what share of the font size the glyph is grown on all sides.
        float spread;

        auto operator<=>(const Key&) const = default;
    };

    struct Glyph {
        /// Empty for a glyph with nothing to show, and for one that found no room.
        Patch patch;
        /// About the pen, in shares of the font size.
        Rect box;
    };

    explicit GlyphCache(Atlas& atlas) : atlas_(atlas) {}

    Glyph find(Key key);

    void beginFrame() { wasEmptiedThisFrame_ = false; }
    /// After drawing a frame: if a glyph found no room, forgets them all and returns true, and the
    /// frame must be drawn again. If one frame's glyphs alone are too many, they get coarser.
    bool makeRoomIfFull();
    /// For a new texture.
    void reset();

private:
    /// A row of glyphs of about the same height.
    struct Shelf {
        int top;
        int height;
        int usedWidth;
    };

    Glyph add(const Key& key);
    std::optional<PixelRect> reserve(PixelSize size);
    void forgetGlyphs();

    static constexpr float kLargestSize = 320;

    Atlas& atlas_;
    std::map<Key, Glyph> glyphs_;
    std::vector<Shelf> shelves_;
    float largestSize_ = kLargestSize;
    bool isFull_ = false;
    bool wasEmptiedThisFrame_ = false;
};

}  // namespace ombrila
