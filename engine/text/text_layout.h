#pragma once

#include <string_view>
#include <vector>

#include "engine/text/markup.h"
#include "engine/text/text_style.h"
#include "engine/text/typeface.h"

namespace ombrila {

/// A text broken into lines and placed in a rectangle.
struct TextLayout {
    /// Lengths are shares of the font size.
    struct Letter : MarkedCharacter {
        GlyphId glyph = 0;
        /// By how much a bold letter is grown on all sides.
        float spread = 0;
        /// Where it starts and ends if the whole text stands in one line.
        float start = 0;
        float end = 0;
    };

    struct Line {
        /// Its letters, without the spaces at which it was broken.
        std::size_t first = 0;
        std::size_t count = 0;
        /// In interface units, as is the pen's place, from the rectangle's lower left corner.
        float width = 0;
        Vec2 pen{0, 0};
    };

    std::vector<Letter> letters;
    /// What `arrange` was last given, and what came of it.
    TextStyle style;
    Vec2 size{0, 0};
    std::vector<Line> lines;
    float fontSize = 0;
    /// The widest line's width, and the height of all lines.
    Vec2 extent{0, 0};
    bool overflows = false;

    void setText(std::string_view text, Typeface& typeface);
    void arrange(const TextStyle& newStyle, Vec2 newSize, const Typeface& typeface);
};

}  // namespace ombrila
