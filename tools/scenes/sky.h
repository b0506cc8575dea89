#pragma once

#include <string>

#include <pugixml.hpp>

#include "tools/scenes/mood.h"

namespace scenes {

/// The markup of what lies behind `scene`: gradient, stars, sun or moon, and clouds.
std::string skyMarkup(pugi::xml_node scene, const Mood& mood);

}  // namespace scenes
