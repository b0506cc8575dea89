/*
 * Reads one mood from an XML table and turns daylight colours into the colours of that hour. The
 * constructor fills every field once; grade and named then work from those fields without changing
 * them.
 */
#include "tools/scenes/mood.h"

#include <stdexcept>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "tools/scenes/markup.h"

namespace scenes {

Mood::Mood(pugi::xml_node table, const std::string& moodName) : name{moodName} {
    const pugi::xml_node entry = table.find_child_by_attribute("name", name.c_str());
    if (!entry) throw std::runtime_error("there is no mood called '" + name + "'");
    const auto colour = [&](const char* attribute) {
        return parseColour(entry.attribute(attribute).value());
    };

    for (const auto& stop : split(entry.attribute("sky").value())) sky.push_back(parseColour(stop));
    // At least two stops keep the index in named from running below zero.
    if (sky.size() < 2) throw std::runtime_error("the sky of '" + name + "' needs two or more colours");
    haze = colour("haze");
    sun = colour("sun");
    cloud = colour("cloud");
    light = colour("light");
    shadow = colour("shadow");
    wash = number(entry, "wash", 0);
    sunY = number(entry, "sun-y");
    sunRadius = number(entry, "sun-radius");
    stars = entry.attribute("stars").as_int();
    lamps = entry.attribute("lamps").as_bool();
    cloudless = entry.attribute("cloudless").as_bool();
    moon = entry.attribute("moon").as_bool();
}

Colour Mood::grade(Colour colour, double depth, double floodlight) const {
    const Colour lumaWeights{0.3, 0.55, 0.15};
    const Colour lamplight{1.12, 0.92, 0.62};
    const Colour washed = glm::mix(colour, Colour{glm::dot(colour, lumaWeights)}, wash);
    // The mix works channel by channel: a washed 0 becomes shadow and a 1 becomes light. Lamplight
    // acts on the unwashed colour, and haze comes last so that depth 1 hides both.
    const Colour lit = glm::mix(glm::mix(shadow, light, washed), colour * lamplight, lamps ? floodlight : 0);
    return glm::mix(lit, haze, depth);
}

std::optional<Colour> Mood::named(std::string_view word) const {
    // Picks a stop from the upper half: of five colours index 1, of two index 0.
    if (word == "sky") return sky[sky.size() / 2 - 1];
    if (word == "haze") return haze;
    if (word == "sun") return sun;
    if (word == "cloud") return cloud;
    return std::nullopt;
}

}  // namespace scenes
