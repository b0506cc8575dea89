#pragma once

#include <string>
#include <string_view>

#include "engine/draw/image.h"
#include "engine/scene/node.h"
#include "framework/ui/kit/theme.h"
#include "framework/ui/text/label.h"

namespace ombrila::kit {

/// Where a widget goes in its parent. It is written in one of these ways:
///     {}                                   in the centre, at the widget's usual size
///     {anchor::top, {0, -90}}              its centre that far from a point of the parent
///     {anchor::top, {0, -90}, {400, 80}}   the same, with a size
///     Insets::all(48), kit::fill           following the parent's four sides
///     kit::topBand(120, 80)                across the parent
struct Place {
    constexpr Place() = default;
    constexpr Place(Vec2 anchorPoint, Vec2 centre, Vec2 size = {0, 0})
        : anchorMin(anchorPoint), anchorMax(anchorPoint), position(centre), sizeDelta(size) {}
    constexpr Place(Insets insets)
        : anchorMin(anchor::bottomLeft),
          anchorMax(anchor::topRight),
          position((insets.left - insets.right) / 2, (insets.bottom - insets.top) / 2),
          sizeDelta(-insets.left - insets.right, -insets.top - insets.bottom) {}

    /// The same place, with that size if it has none of its own.
    Place orSize(Vec2 usualSize) const;

    Vec2 anchorMin = anchor::center;
    Vec2 anchorMax = anchor::center;
    Vec2 position{0, 0};
    Vec2 sizeDelta{0, 0};
};

inline constexpr Place fill{Insets{}};
/// Across the parent, less `sideInset` on each side, `distance` from its top or its bottom.
Place topBand(float distance, float height, float sideInset = 0);
Place bottomBand(float distance, float height, float sideInset = 0);

/// What a label says: a text as it stands, or `kit::key("shopui_title")`, which follows the language.
struct Words {
    Words() = default;
    Words(const char* literal) : text(literal) {}
    Words(std::string literal) : text(std::move(literal)) {}

    std::string text;
    bool isKey = false;
};

Words key(std::string textKey);

/// An empty node, to hold or move others.
Node& group(Node& parent, std::string name, const Place& place = fill);
/// A node over the whole parent that keeps clear of a tall phone's notch and home bar.
Node& safeArea(Node& parent);

/// Without a size it has its sprite's. One that has no borders keeps its shape in another size.
Image* image(Node& parent, std::string name, std::string_view sprite, const Place& place = {},
             Color tint = {});
/// Stretched to the place, borders apart: "white", "pill", "rounded", "rounded_small", "gradient"...
Image* shape(Node& parent, std::string name, std::string_view sprite, Color color, const Place& place = fill);
/// A colour over the whole parent that swallows the taps meant for what lies behind it. It is named
/// "background"; a clear one is an invisible shield.
Image* backdrop(Node& parent, Color color = theme::backdrop);
/// The same in the deep blue of a screen that has no landscape.
Image* nightBackdrop(Node& parent);
/// A soft shadow under the whole parent. Add it before the parent's other children.
Image* dropShadow(Node& parent);

/// A label shrinks by up to 10 to fit its place; a place without a size sets no limit.
VelqoLabel* text(Node& parent, std::string name, const theme::Lettering& lettering, const Place& place = fill,
                 const Words& words = {});
VelqoLabel* titleText(Node& parent, std::string name, const Place& place = fill, const Words& words = {});
VelqoLabel* bodyText(Node& parent, std::string name, const Place& place = fill, const Words& words = {});
VelqoLabel* captionText(Node& parent, std::string name, const Place& place = fill, const Words& words = {});

}  // namespace ombrila::kit
