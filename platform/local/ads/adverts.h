#pragma once

#include <array>
#include <string>

#include "framework/ui/kit/basics.h"

namespace ombrila {

/// One of the game's own ads, each about a place of the journey.
struct Advert {
    const char* place;

    Picture picture() const { return Picture::fromResource(std::string("Journey/") + place); }
    kit::Words title() const { return kit::key(std::string("journeyui_") + place); }
    kit::Words slogan() const { return kit::key(std::string("ad_") + place); }
};

inline constexpr std::array kAdverts{Advert{"norway"}, Advert{"japan"}, Advert{"egypt"}, Advert{"greece"}};

/// The gold tag that says that this is an ad.
void addAdMark(Node& parent, const kit::Place& place);

}  // namespace ombrila
