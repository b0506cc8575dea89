/*
 * Turns colour texts into channels from 0 to 1 and back, and shifts colours towards light or
 * shade. Work in between may leave that range, since hex clamps on the way out.
 */
#include "tools/scenes/colour.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <glm/common.hpp>

namespace scenes {

Colour parseColour(std::string_view text) {
    const bool wellFormed = (text.size() == 4 || text.size() == 7) && text.front() == '#' &&
                            text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
    if (!wellFormed) throw std::runtime_error(fmt::format("'{}' is not a colour", text));
    // The integer division gives 1 digit a channel for "#rgb" and 2 for "#rrggbb".
    const std::size_t digits = text.size() / 3;
    const auto channel = [&](std::size_t index) {
        const std::string value{text.substr(1 + index * digits, digits)};
        // Dividing by 15 makes the short form equal to doubled digits: 8/15 and 0x88/255 are both
        // 0.533.
        return std::stoi(value, nullptr, 16) / (digits == 1 ? 15.0 : 255.0);
    };
    return {channel(0), channel(1), channel(2)};
}

std::string hex(Colour colour) {
    const Colour bytes = glm::clamp(colour, 0.0, 1.0) * 255.0;
    return fmt::format("#{:02x}{:02x}{:02x}", std::lround(bytes.r), std::lround(bytes.g),
                       std::lround(bytes.b));
}

Colour toned(Colour colour, double percent) {
    const Colour sunlight{1.0, 0.98, 0.84};
    const Colour shadow{0.06, 0.06, 0.26};
    // The sign picks the target and the size the share: -25 goes a quarter of the way to the
    // shadow, and 0 changes nothing.
    return glm::mix(colour, percent > 0 ? sunlight : shadow, std::abs(percent) / 100);
}

}  // namespace scenes
