#pragma once

#include <string>
#include <string_view>

#include <glm/vec3.hpp>

namespace scenes {

/// Red, green and blue from 0 to 1.
using Colour = glm::dvec3;

/// Reads "#rgb" or "#rrggbb"; throws on anything else.
Colour parseColour(std::string_view text);
std::string hex(Colour colour);

/// Lighter for a positive percentage and darker for a negative one. Lights are warm and shadows cool.
Colour toned(Colour colour, double percent);

}  // namespace scenes
