#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/base/geometry.h"

namespace ombrila {

using GlyphId = std::uint32_t;

/// How much of each pixel a glyph covers, in rows from the top.
struct GlyphCoverage {
    int width = 0;
    int height = 0;
    /// From the pen to the left and the top side, in pixels, y up.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> values;
};

/// The shapes and measures of one font file. Lengths are shares of the font size.
class Typeface {
public:
    /// Throws std::runtime_error when the file is no font.
    explicit Typeface(const std::filesystem::path& file);
    ~Typeface();

    float lineHeight() const { return lineHeight_; }
    float capitalHeight() const { return capitalHeight_; }

    /// The font's "missing" glyph for a character that it lacks.
    GlyphId glyphOf(char32_t character) const;
    float advanceOf(GlyphId glyph) const;
    /// What is added to the first character's advance when the second follows it.
    float kerning(char32_t first, char32_t second);

    /// The glyph at so many pixels across and up for the font size, grown by `spread` on all sides.
    GlyphCoverage rasterise(GlyphId glyph, Vec2 pixelSize, float spread);

private:
    struct Libraries;

    std::unique_ptr<Libraries> libraries_;
    float unitsPerSize_ = 1;
    float lineHeight_ = 1;
    float capitalHeight_ = 1;
};

}  // namespace ombrila
