#pragma once

#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace scenes {

/// The SVG path data of a path, box, oval or arch; nothing for any other element.
std::optional<std::string> outlineOf(pugi::xml_node element);

/// One SVG transform for each copy of the element that its `at`, `repeat` and `mirror` ask for.
std::vector<std::string> placementsOf(pugi::xml_node element);

}  // namespace scenes
