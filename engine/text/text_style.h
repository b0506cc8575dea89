#pragma once

#include <optional>

#include "engine/base/geometry.h"

namespace ombrila {

struct FontSizeRange {
    float min = 0;
    float max = 0;

    bool operator==(const FontSizeRange&) const = default;
};

/// How a text is set in its rectangle. A side of the rectangle that has no length sets no limit.
struct TextStyle {
    /// In interface units. Capitals are about 0.7 of it high.
    float fontSize = 36;
    /// Takes the place of `fontSize`: the largest size of the range at which the text fits.
    std::optional<FontSizeRange> autoSize;
    /// One of `anchor`. Capitals lie in the middle of their line, so a centred word looks centred.
    Vec2 alignment = anchor::center;
    bool wraps = true;
    /// A share of the font's own distance between lines.
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace ombrila
