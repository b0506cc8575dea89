/*
 * Shortens a count for display by giving it in thousands.
 */
#include "game/screens/widgets/short_number.h"

#include <fmt/format.h>

namespace ombrila {

std::string shortNumber(std::int64_t count, std::int64_t firstShortened) {
    if (count < firstShortened) return std::to_string(count);
    // Cut and not rounded: 12999 gives "12K".
    if (count >= 10 * firstShortened) return fmt::format("{}K", count / 1000);
    // Rounded to the nearest hundred: 1250 gives 13, and so "1.3K".
    const std::int64_t hundreds = (count + 50) / 100;
    return fmt::format("{}.{}K", hundreds / 10, hundreds % 10);
}

}  // namespace ombrila
