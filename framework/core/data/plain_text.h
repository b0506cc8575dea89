#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/save/json.h"

namespace ombrila {

/// The lines of a data file, as views into it and without their ends. They end in CR LF, or else in LF.
std::vector<std::string_view> linesOf(std::string_view text);

/// A JSON text as it is, null as the empty text, and any other value as JSON writes it.
std::string plainText(const Json& value);

}  // namespace ombrila
