#include "engine/text/text.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/draw/graphics.h"
#include "engine/draw/painter.h"
#include "engine/engine.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_layout.h"

namespace ombrila {
namespace {

/// One coat of all the letters: the outline, the shadow or the letters themselves.
struct Coat {
    Color color;
    /// False for an effect, whose colour no tag changes.
    bool takesTagColors = true;
    /// In shares of the font size.
    float spread = 0;
    Vec2 offset{0, 0};
};

/// How a text's glyphs are drawn in this frame.
struct Brush {
    Typeface& typeface;
    float glyphSize;
    bool snapsToPixels;
};

void drawLine(Painter painter, const TextLayout& layout, const TextLayout::Line& line, const Brush& brush,
              const Coat& coat) {
    const float size = layout.fontSize;
    const Vec2 pen = painter.rect().min + line.pen;
    const Rect reach{pen - size * 0.5f, pen + Vec2{line.width + size * 0.5f, size * 1.25f}};
    if (line.count == 0 || !painter.shows(reach)) return;
    if (brush.snapsToPixels) painter.snapToPixelRow(pen);

    const auto letters = std::span{layout.letters}.subspan(line.first, line.count);
    for (const TextLayout::Letter& letter : letters) {
        const GlyphCache::Glyph glyph = painter.glyphs().find(
            {&brush.typeface, letter.glyph, brush.glyphSize, coat.spread + letter.spread});
        const float along = letter.start - letters.front().start + letter.spread;
        const Vec2 origin = pen + (Vec2{along, 0} + coat.offset) * size;
        const Color tag = letter.color.value_or(coat.color.withAlpha(1));
        const Color color = (coat.takesTagColors ? tag : coat.color).withAlpha(coat.color.a * tag.a);
        painter.fill(glyph.patch, {origin + glyph.box.min * size, origin + glyph.box.max * size}, color);
    }
}

}  // namespace

Text::Text()
    : font_(&engine().graphics().fonts().defaultFont()),
      material_(&engine().graphics().fonts().material(TextEffect::None)),
      layout_(std::make_unique<TextLayout>()) {}

Text::~Text() = default;

void Text::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    isLayoutStale_ = true;
}

void Text::setFont(const Font& font) {
    if (&font == font_) return;
    font_ = &font;
    isLayoutStale_ = true;
}

void Text::setEffect(TextEffect effect) {
    setMaterial(engine().graphics().fonts().material(effect));
}

const TextLayout& Text::layoutIn(Vec2 size) const {
    if (isLayoutStale_) layout_->setText(text_, *font_->typeface);
    if (isLayoutStale_ || layout_->style != style || layout_->size != size) {
        layout_->arrange(style, size, *font_->typeface);
    }
    isLayoutStale_ = false;
    return *layout_;
}

float Text::shownFontSize() const {
    return layoutIn(node().size()).fontSize;
}

int Text::lineCount() const {
    return static_cast<int>(layoutIn(node().size()).lines.size());
}

bool Text::overflows() const {
    return layoutIn(node().size()).overflows;
}

Vec2 Text::preferredSize(float width) const {
    return layoutIn({width, 0}).extent;
}

/// A text at rest gets glyphs of its very size. One that grows or shrinks gets by with a few sizes,
/// or every frame would fill the cache with new ones.
float Text::chooseGlyphSize(float pixelSize) {
    // A share of the size. No more than rounding, or a text that breathes would rest at each turn.
    constexpr float kRestingChange = 1e-6f;
    constexpr float kSizesPerPixel = 4;
    constexpr float kSmallestMovingSize = 16;
    constexpr float kMostShrinking = 0.6f;
    constexpr float kMostGrowing = 1.2f;

    const bool isAtRest =
        std::abs(pixelSize - std::exchange(pixelSize_, pixelSize)) <= pixelSize * kRestingChange;
    if (isAtRest) return std::max(1.f, std::round(pixelSize * kSizesPerPixel) / kSizesPerPixel);
    if (pixelSize >= glyphSize_ * kMostShrinking && pixelSize <= glyphSize_ * kMostGrowing) return glyphSize_;
    const float halfOctaves = std::ceil(2 * std::log2(std::max(pixelSize, kSmallestMovingSize)));
    return std::round(std::exp2(halfOctaves / 2));
}

void Text::draw(Painter& painter) {
    if (text_.empty() || color.a <= 0) return;
    const TextLayout& layout = layoutIn(painter.rect().size());
    const float pixelSize = layout.fontSize * painter.pixelsPerUnit();
    const bool isSameSize = pixelSize == pixelSize_;
    glyphSize_ = chooseGlyphSize(pixelSize);

    const Brush brush{*font_->typeface, glyphSize_, isSameSize && painter.toPixels().xAxis.y == 0};
    const auto paint = [&](const Coat& coat) {
        for (const TextLayout::Line& line : layout.lines) drawLine(painter, layout, line, brush, coat);
    };
    if (material_->outlineWidth > 0 || material_->shadowOffset != Vec2{0, 0}) {
        const Color behind = effectColor.value_or(material_->color);
        // Squared, so that the effect does not darken the letters through which it shows as they fade.
        paint({behind.withAlpha(behind.a * color.a * color.a), false, material_->outlineWidth,
               material_->shadowOffset});
    }
    paint({color});
}

}  // namespace ombrila
