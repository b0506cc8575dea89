#pragma once

#include <map>
#include <string>

#include <pugixml.hpp>

#include "tools/scenes/mood.h"

namespace scenes {

/// What an element hands down to everything inside it.
struct Lighting {
    Colour tint{0.5};
    double depth = 0;
    double floodlight = 0;
    double opacity = 1;
    bool luminous = false;  ///< shines by itself, so the mood leaves its colours alone
};

/// Turns the colours of a drawing into SVG paint, in the light of one mood.
class Palette {
public:
    explicit Palette(const Mood& mood) : mood_{mood} {}

    /// `outer` as changed by the element's own attributes.
    Lighting within(pugi::xml_node element, Lighting outer) const;

    /// The SVG attributes for the shape's `fill`, `shade`, `radial`, `pen` and `glow`.
    std::string paintOf(pugi::xml_node shape, Lighting lighting);

    /// The definitions of all gradients that `paintOf` has referred to.
    std::string gradients() const;

private:
    Colour daylight(const std::string& word, const Lighting& lighting) const;
    std::string graded(const std::string& word, const Lighting& lighting, double tone = 0) const;
    std::string fillOf(pugi::xml_node shape, const char* colours, const Lighting& lighting);
    std::string gradient(const char* kind, const char* direction, const std::string& stops);

    const Mood& mood_;
    std::map<std::string, std::string> gradientsByContent_;
};

}  // namespace scenes
