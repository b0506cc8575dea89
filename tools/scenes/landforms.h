#pragma once

#include <string>

#include <pugixml.hpp>

#include "tools/scenes/dice.h"

/// The recipes for land, water and air. Each gives the markup that its element stands for; the attributes are
/// listed in content/scenes/README.md.
namespace scenes {

std::string ridge(pugi::xml_node element, Dice& dice);
std::string peak(pugi::xml_node element, Dice& dice);
std::string water(pugi::xml_node element, Dice& dice);
std::string curtain(pugi::xml_node element, Dice& dice);
std::string mist(pugi::xml_node element, Dice& dice);

}  // namespace scenes
