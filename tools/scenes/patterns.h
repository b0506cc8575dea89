#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "tools/scenes/dice.h"

/// The recipes for many things of a kind. Each gives the markup that its element stands for; the attributes
/// are listed in content/scenes/README.md.
namespace scenes {

struct Planting {
    double x, y, size;
};

/// Sets the element's props at these places, back to front, leaving out those in its clearing.
std::string plant(pugi::xml_node element, std::vector<Planting> places, Dice& dice);

std::string scatter(pugi::xml_node element, Dice& dice);
std::string furrows(pugi::xml_node element, Dice& dice);
std::string skyline(pugi::xml_node element, Dice& dice);

}  // namespace scenes
