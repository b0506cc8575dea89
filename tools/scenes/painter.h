#pragma once

#include <functional>
#include <map>
#include <string>

#include <pugixml.hpp>

#include "tools/scenes/mood.h"

namespace scenes {

/// Drawings that a scene may set down by name.
using Props = std::map<std::string, pugi::xml_node, std::less<>>;

/// Turns a scene whose recipes are expanded into a plain SVG document, under the sky and in the light of
/// `mood`, for a picture whose upper edge is at `top`. Throws on an unknown element or colour.
std::string paintScene(pugi::xml_node scene, const Props& props, const Mood& mood, double top);

}  // namespace scenes
