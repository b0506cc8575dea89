#pragma once

#include <cstdint>
#include <string>

namespace ombrila {

/// A count for a narrow counter. From `firstShortened` on it is given in thousands, at first with
/// one decimal, and from ten times that with none: "999", "1.0K", "12K".
std::string shortNumber(std::int64_t count, std::int64_t firstShortened);

}  // namespace ombrila
