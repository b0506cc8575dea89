#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "tools/scenes/colour.h"

namespace scenes {

/// An hour of the day: a sky, and the light that it throws on a drawing made in daylight colours.
struct Mood {
    /// Looks `moodName` up in the table of moods; throws when it is not there.
    Mood(pugi::xml_node table, const std::string& moodName);

    /// A daylight colour in this light. `depth` runs from 0 (near) to 1 (lost in the haze), and
    /// `floodlight` from 0 to 1 tells how strongly lamps shine on the thing once they are lit.
    Colour grade(Colour colour, double depth, double floodlight) const;

    /// The colour that a drawing calls "sky", "haze", "sun" or "cloud".
    std::optional<Colour> named(std::string_view word) const;

    std::string name;
    std::vector<Colour> sky;  ///< from the zenith down to the horizon
    Colour haze, sun, cloud;
    Colour light, shadow;  ///< what white and black become
    double wash;           ///< how much of their own hue things lose
    double sunY, sunRadius;
    int stars;
    bool lamps, moon, cloudless;
};

}  // namespace scenes
