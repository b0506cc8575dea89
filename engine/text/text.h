#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/graphic.h"
#include "engine/text/fonts.h"
#include "engine/text/text_style.h"

namespace ombrila {

struct TextLayout;

/// Shows UTF-8 text in its node's rectangle, in `color`. It knows the tags <color=#RRGGBB> (or
/// #RRGGBBAA), <b>, their closing tags and <br>; anything else in angle brackets is shown as it is.
/// The layout is kept until the text, the font, the style or the rectangle's size changes.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    TextStyle style;
    /// Takes the place of the material's colour of outline or shadow.
    std::optional<Color> effectColor;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    /// At first the default font, with no effect. Both must be of the engine's `Fonts`.
    const Font& font() const { return *font_; }
    void setFont(const Font& font);
    const TextMaterial& material() const { return *material_; }
    void setMaterial(const TextMaterial& material) { material_ = &material; }
    void setEffect(TextEffect effect);

    /// The size that auto-sizing chose, or else the style's.
    float shownFontSize() const;
    int lineCount() const;
    /// Whether it sticks out of the rectangle, or a word had to be cut in two.
    bool overflows() const;
    /// The rectangle that the text needs at its full font size, wrapped at `width` if one is given.
    Vec2 preferredSize(float width = 0) const;

    void draw(Painter& painter) override;

private:
    const TextLayout& layoutIn(Vec2 size) const;
    float chooseGlyphSize(float pixelSize);

    std::string text_;
    const Font* font_;
    const TextMaterial* material_;
    std::unique_ptr<TextLayout> layout_;
    mutable bool isLayoutStale_ = true;
    /// The font's size on the screen in the last frame, and the size of the glyphs used for it.
    float pixelSize_ = 0;
    float glyphSize_ = 0;
};

}  // namespace ombrila
