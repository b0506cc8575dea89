#pragma once

#include <string>
#include <string_view>

#include "framework/ui/kit/kit.h"

// What the services' dialogs share: a picture under the title, and a message under that.

namespace ombrila {

/// How far the picture's centre is from the card's top.
inline constexpr float kEmblemCentre = 190;

/// A white icon on a coloured disc.
void addEmblem(Node& card, std::string_view icon, Color color);
void addMessageBelowEmblem(Node& card, const std::string& textKey);

}  // namespace ombrila
