#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace ombrila {

/// A character of a text, with what the tags round it say.
struct MarkedCharacter {
    char32_t code = 0;
    std::optional<Color> color;
    bool isBold = false;
};

/// Decodes UTF-8 and the tags that `Text` knows.
std::vector<MarkedCharacter> readMarkup(std::string_view text);

}  // namespace ombrila
