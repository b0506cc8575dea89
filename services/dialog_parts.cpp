/*
 * Builds the coloured disc with its icon, and the message block whose top edge is worked out from
 * where the disc ends.
 */
#include "services/dialog_parts.h"

namespace ombrila {
namespace {

constexpr float kEmblemSize = 128;
constexpr float kIconSize = 76;
constexpr float kMessageSize = 34;

}  // namespace

void addEmblem(Node& card, std::string_view icon, Color color) {
    Image* disc =
        kit::image(card, "emblem", "circle", {anchor::top, {0, -kEmblemCentre}, Vec2{kEmblemSize}}, color);
    kit::image(disc->node(), "icon", icon, {anchor::center, {0, 0}, Vec2{kIconSize}}, theme::white);
}

void addMessageBelowEmblem(Node& card, const std::string& textKey) {
    Insets place = kit::cardBody;
    // The disc ends at 190 + 128 / 2 = 254, and half a theme gap separates it from the text.
    place.top = kEmblemCentre + kEmblemSize / 2 + theme::gap / 2;
    kit::text(card, "lDesc", theme::body.sized(kMessageSize), place, kit::key(textKey));
}

}  // namespace ombrila
