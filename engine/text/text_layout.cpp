#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ombrila {
namespace {

constexpr float kBoldSpread = 0.014f;
constexpr float kAutoSizeStep = 0.5f;
// So that a text fits the very size that it asked for, whatever the rounding.
constexpr float kTolerance = 0.05f;
constexpr char32_t kNoBreakSpace = 0xA0;
constexpr char32_t kNarrowNoBreakSpace = 0x202F;

using Letters = std::vector<TextLayout::Letter>;

/// The character whose glyph is drawn; fonts often lack the spaces that do not break.
char32_t shapeOf(char32_t code) {
    return code == kNoBreakSpace || code == kNarrowNoBreakSpace ? U' ' : code;
}

/// Whether a line may start with the letter at `index`, which is not the first.
bool mayBreakBefore(const Letters& letters, std::size_t index) {
    // French sets these off with a space, and they must stay with their word all the same.
    constexpr std::u32string_view kNeverFirst = U" !?:;»";
    if (kNeverFirst.find(letters[index].code) != std::u32string_view::npos) return false;
    const char32_t before = letters[index - 1].code;
    const char32_t beforeThat = index > 1 ? letters[index - 2].code : U' ';
    return before == U' ' ? beforeThat != U'«' : before == U'-' && beforeThat != U' ';
}

struct LineEnd {
    /// Just past the line's last letter.
    std::size_t end;
    std::size_t nextFirst;
    bool cutsWord = false;
};

/// `width` is in shares of the font size. After the last line `nextFirst` is past the letters' end.
LineEnd findLineEnd(const Letters& letters, std::size_t first, float width) {
    std::size_t lastBreak = first;
    for (std::size_t index = first; index < letters.size(); ++index) {
        const TextLayout::Letter& letter = letters[index];
        if (letter.code == U'\n') return {index, index + 1};
        if (index == first) continue;
        if (mayBreakBefore(letters, index)) lastBreak = index;
        if (letter.code == U' ' || letter.end - letters[first].start <= width) continue;
        return lastBreak > first ? LineEnd{lastBreak, lastBreak} : LineEnd{index, index, true};
    }
    return {letters.size(), letters.size() + 1};
}

float limitOf(float length) {
    return length > 0 ? length + kTolerance : std::numeric_limits<float>::infinity();
}

/// Fills in the lines but for their pens, and all that follows from them.
void breakLines(TextLayout& layout, float fontSize, const Typeface& typeface) {
    const Letters& letters = layout.letters;
    const float wrapWidth = limitOf(layout.style.wraps ? layout.size.x : 0) / fontSize;
    layout.fontSize = fontSize;
    layout.lines.clear();
    layout.extent = {0, 0};
    layout.overflows = false;
    if (letters.empty()) return;

    for (std::size_t first = 0; first <= letters.size();) {
        auto [end, nextFirst, cutsWord] = findLineEnd(letters, first, wrapWidth);
        while (end > first && letters[end - 1].code == U' ') --end;
        const float width = end > first ? (letters[end - 1].end - letters[first].start) * fontSize : 0;
        layout.lines.push_back({first, end - first, width});
        layout.extent.x = std::max(layout.extent.x, width);
        layout.overflows = layout.overflows || cutsWord;
        first = nextFirst;
    }

    const float lineHeight = typeface.lineHeight() * fontSize;
    const float belowFirstLine =
        static_cast<float>(layout.lines.size() - 1) * lineHeight * layout.style.lineSpacing;
    layout.extent.y = lineHeight + belowFirstLine;
    // The blank above and below the letters may stick out.
    layout.overflows = layout.overflows || layout.extent.x > limitOf(layout.size.x) ||
                       fontSize + belowFirstLine > limitOf(layout.size.y);
}

void breakLinesAtLargestSize(TextLayout& layout, FontSizeRange range, const Typeface& typeface) {
    const float largest = std::max(range.max, 1.f);
    const float smallest = std::clamp(range.min, 1.f, largest);
    breakLines(layout, largest, typeface);
    while (layout.overflows && layout.fontSize > smallest) {
        breakLines(layout, std::max(smallest, layout.fontSize - kAutoSizeStep), typeface);
    }
}

void placeLines(TextLayout& layout, const Typeface& typeface) {
    const Vec2 alignment = layout.style.alignment;
    const float lineHeight = typeface.lineHeight() * layout.fontSize;
    const float top = (layout.size.y - layout.extent.y) * alignment.y + layout.extent.y;
    float baseline = top - (lineHeight + typeface.capitalHeight() * layout.fontSize) / 2;
    for (TextLayout::Line& line : layout.lines) {
        line.pen = {(layout.size.x - line.width) * alignment.x, baseline};
        baseline -= lineHeight * layout.style.lineSpacing;
    }
}

}  // namespace

void TextLayout::setText(std::string_view text, Typeface& typeface) {
    letters.clear();
    float pen = 0;
    for (const MarkedCharacter& character : readMarkup(text)) {
        const char32_t shape = shapeOf(character.code);
        Letter letter{character, typeface.glyphOf(shape), character.isBold ? kBoldSpread : 0};
        if (!letters.empty()) pen += typeface.kerning(shapeOf(letters.back().code), shape);
        letter.start = pen;
        pen += typeface.advanceOf(letter.glyph) + 2 * letter.spread;
        letter.end = pen;
        letters.push_back(letter);
    }
}

void TextLayout::arrange(const TextStyle& newStyle, Vec2 newSize, const Typeface& typeface) {
    style = newStyle;
    size = newSize;
    breakLinesAtLargestSize(*this, style.autoSize.value_or(FontSizeRange{style.fontSize, style.fontSize}),
                            typeface);
    placeLines(*this, typeface);
}

}  // namespace ombrila
