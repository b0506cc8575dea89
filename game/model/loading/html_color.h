#pragma once

#include <optional>
#include <string_view>

#include "engine/base/color.h"

namespace ombrila {

/// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or one of the basic colour names, in any case.
std::optional<Color> parseHtmlColor(std::string_view text);

}  // namespace ombrila
