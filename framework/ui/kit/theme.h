#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/text/fonts.h"

/// The colours, sizes and lettering of the whole interface.
namespace ombrila::theme {

inline constexpr Color white = Color::white();
inline constexpr Color ink = Color::hex(0x2B3350);
inline constexpr Color softInk = Color::hex(0x667096);
inline constexpr Color cream = Color::hex(0xFFF9EE);
/// Wells, dividers and switched-off things on cream.
inline constexpr Color sand = Color::hex(0xF0E6D2);
inline constexpr Color darkSand = Color::hex(0xD3C5A8);
inline constexpr Color green = Color::hex(0x5CC85A);
inline constexpr Color darkGreen = Color::hex(0x359A43);
inline constexpr Color blue = Color::hex(0x4BA3F2);
inline constexpr Color darkBlue = Color::hex(0x2A74C6);
inline constexpr Color gold = Color::hex(0xFFC93C);
inline constexpr Color darkGold = Color::hex(0xE0951A);
inline constexpr Color red = Color::hex(0xF0564A);
/// The top and the bottom of a screen that has no landscape.
inline constexpr Color dusk = Color::hex(0x333D7A);
inline constexpr Color night = Color::hex(0x222850);
/// Behind white icons and numbers that lie on a landscape.
inline constexpr Color glass = Color::hex(0x1B2444, 0.56f);
inline constexpr Color backdrop = Color::hex(0x141830, 0.62f);
inline constexpr Color shadow = Color::hex(0x141830, 0.3f);

/// Nothing tappable is smaller.
inline constexpr float minTapSize = 88;
inline constexpr float screenMargin = 26;
inline constexpr float gap = 20;
inline constexpr float topBarHeight = 140;
inline constexpr float roundButtonSize = 92;
inline constexpr Vec2 buttonSize{400, 100};
/// The one main action of a screen.
inline constexpr Vec2 largeButtonSize{480, 136};
inline constexpr Vec2 counterSize{220, minTapSize};
inline constexpr Vec2 switchSize{124, minTapSize};
inline constexpr float badgeSize = 40;
inline constexpr float cardWidth = 640;
inline constexpr float cardPadding = 44;
/// What the title and the close button take of a card's top, and the button row of its bottom.
inline constexpr float cardHeaderHeight = 128;
inline constexpr float cardFooterHeight = buttonSize.y + cardPadding + gap;

inline constexpr float displaySize = 92;
inline constexpr float titleSize = 54;
inline constexpr float bodySize = 38;
inline constexpr float captionSize = 28;

/// How a label looks. Vary one by chaining: `theme::body.sized(44).aligned(anchor::left)`.
struct Lettering {
    float size = bodySize;
    Color color = ink;
    TextEffect effect = TextEffect::None;
    Vec2 alignment = anchor::center;
    bool wraps = true;

    template <class Value>
    constexpr Lettering with(Value Lettering::*member, Value value) const {
        Lettering changed = *this;
        changed.*member = value;
        return changed;
    }

    constexpr Lettering sized(float other) const { return with(&Lettering::size, other); }
    constexpr Lettering colored(Color other) const { return with(&Lettering::color, other); }
    constexpr Lettering aligned(Vec2 other) const { return with(&Lettering::alignment, other); }
    constexpr Lettering shadowed() const { return with(&Lettering::effect, TextEffect::Shadow); }
    constexpr Lettering outlined() const { return with(&Lettering::effect, TextEffect::Outline); }
    constexpr Lettering oneLine() const { return with(&Lettering::wraps, false); }
    /// White with a shadow, to be read on a landscape or a dark screen.
    constexpr Lettering light() const { return colored(white).shadowed(); }
};

inline constexpr Lettering body{};
inline constexpr Lettering title = body.sized(titleSize).oneLine();
inline constexpr Lettering caption = body.sized(captionSize).colored(softInk);
/// Praise and other great words.
inline constexpr Lettering display = title.sized(displaySize).colored(gold).shadowed();

struct ButtonColors {
    Color face;
    Color lip;
    Color text = white;
    TextEffect effect = TextEffect::Shadow;
};

/// The main action.
inline constexpr ButtonColors primary{green, darkGreen};
/// Whatever starts a video.
inline constexpr ButtonColors video{blue, darkBlue};
/// The lesser choice, and plain links.
inline constexpr ButtonColors secondary{sand, darkSand, ink, TextEffect::None};
inline constexpr ButtonColors reward{gold, darkGold, ink, TextEffect::None};

}  // namespace ombrila::theme
