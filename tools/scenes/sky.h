#pragma once

#include <string>

#include <pugixml.hpp>

#include "tools/scenes/mood.h"

namespace scenes {

/// The markup of what lies behind `scene`: gradient, stars, sun or moon, and clouds, arranged for a
/// picture whose upper edge is at `top`.
std::string skyMarkup(pugi::xml_node scene, const Mood& mood, double top);

}  // namespace scenes
