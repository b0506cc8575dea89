/*
 * Builds the basic widgets from which screens are put together. A `Place` is reduced to anchors,
 * an offset and a size delta, which `group` applies to a new child node; the other makers call
 * `group`, directly or through each other, and add their component to that node. Since children
 * are appended to the parent, the order of calls matters for what covers what.
 */
#include "framework/ui/kit/basics.h"

#include "framework/ui/layout/margins.h"
#include "framework/ui/text/localized_text.h"

namespace ombrila::kit {
namespace {

/// How far the shadow sprite reaches beyond what casts it, and how far it falls.
constexpr float kShadowReach = 24;
constexpr float kShadowDrop = 10;

// The two anchors span the parent's width, so the width here is a difference from it: an inset of
// 20 gives -40, which leaves 20 free on each side.
Place band(Vec2 leftAnchor, Vec2 rightAnchor, float centre, float height, float sideInset) {
    Place place{leftAnchor, {0, centre}, {-2 * sideInset, height}};
    place.anchorMax = rightAnchor;
    return place;
}

}  // namespace

Place Place::orSize(Vec2 usualSize) const {
    Place sized = *this;
    // A zero size means "none given" only when both anchors coincide. Between separate anchors it
    // means exactly as large as the span, as in `fill`, and must be kept.
    if (anchorMin == anchorMax && sizeDelta == Vec2{0, 0}) sized.sizeDelta = usualSize;
    return sized;
}

Place topBand(float distance, float height, float sideInset) {
    // The offset is that of the band's centre. `topBand(120, 80)` gives -120 - 40 = -160, so the
    // band covers 120 to 200 below the top edge.
    return band(anchor::topLeft, anchor::topRight, -distance - height / 2, height, sideInset);
}

Place bottomBand(float distance, float height, float sideInset) {
    return band(anchor::bottomLeft, anchor::bottomRight, distance + height / 2, height, sideInset);
}

Words key(std::string textKey) {
    Words words{std::move(textKey)};
    words.isKey = true;
    return words;
}

Node& group(Node& parent, std::string name, const Place& place) {
    return parent.addChild(std::move(name))
        .setAnchors(place.anchorMin, place.anchorMax)
        .setSizeDelta(place.sizeDelta)
        .setAnchoredPosition(place.position);
}

Node& safeArea(Node& parent) {
    Node& area = group(parent, "safeArea");
    area.add<VelqoSafeMargin>();
    return area;
}

Image* image(Node& parent, std::string name, std::string_view sprite, const Place& place, Color tint) {
    const Picture picture = sprite.empty() ? Picture{} : Picture::sprite(sprite);
    // With no sprite there is no usual size to fall back on, so the place is used as it stands.
    Node& node = group(parent, std::move(name), picture ? place.orSize(picture.size()) : place);
    // Sprites with borders are sliced, so their corners are not distorted when the middle
    // stretches.
    const bool isSliced = picture && picture.border() != Insets{};
    return &node.add<Image>(picture, tint, isSliced ? ImageFit::Sliced : ImageFit::Contain);
}

Image* shape(Node& parent, std::string name, std::string_view sprite, Color color, const Place& place) {
    return &group(parent, std::move(name), place).add<Image>(sprite, color);
}

Image* backdrop(Node& parent, Color color) {
    Image* sheet = shape(parent, "background", "white", color);
    // The hit area is what makes the sheet catch taps, even when its colour is clear.
    sheet->node().hitArea = HitArea::box();
    return sheet;
}

Image* nightBackdrop(Node& parent) {
    Image* sheet = backdrop(parent, theme::dusk);
    sheet->bottomColor = theme::night;
    return sheet;
}

Image* dropShadow(Node& parent) {
    // Negative insets reach outside the parent: 24 at the sides, 14 above and 34 below. The shadow
    // is thus 48 larger each way, with its centre 10 lower.
    return shape(
        parent, "shadow", "shadow", theme::shadow,
        Insets{-kShadowReach, kShadowDrop - kShadowReach, -kShadowReach, -kShadowDrop - kShadowReach});
}

VelqoLabel* text(Node& parent, std::string name, const theme::Lettering& lettering, const Place& place,
                 const Words& words) {
    // A label learns its size and its style when it wakes, so it must not wake before it has them.
    Node& node = group(parent, std::move(name), place);
    node.setActive(false);
    auto& label = node.add<VelqoLabel>();
    label.color = lettering.color;
    label.style = {.fontSize = lettering.size, .alignment = lettering.alignment, .wraps = lettering.wraps};
    label.setEffect(lettering.effect);
    // A key is handed to `LocalizedText`, and the label gets no text here; plain words are set
    // directly.
    if (words.isKey) {
        node.add<LocalizedText>(words.text);
    } else {
        label.setText(words.text);
    }
    node.setActive(true);
    return &label;
}

VelqoLabel* titleText(Node& parent, std::string name, const Place& place, const Words& words) {
    return text(parent, std::move(name), theme::title, place, words);
}

VelqoLabel* bodyText(Node& parent, std::string name, const Place& place, const Words& words) {
    return text(parent, std::move(name), theme::body, place, words);
}

VelqoLabel* captionText(Node& parent, std::string name, const Place& place, const Words& words) {
    return text(parent, std::move(name), theme::caption, place, words);
}

}  // namespace ombrila::kit
