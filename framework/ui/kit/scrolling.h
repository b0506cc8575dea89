#pragma once

#include <functional>

#include "framework/ui/kit/basics.h"
#include "framework/ui/list/list_panel.h"

namespace ombrila::kit {

enum class Axis { Vertical, Horizontal };

/// A view whose `content` is `length` long and hangs from its top, or its left. Inside another
/// scroll view, it hands drags across its own axis on to that one.
ScrollView* scrollView(Node& parent, std::string name, const Place& place, float length,
                       Axis axis = Axis::Vertical);

struct ScrollingText {
    ScrollView* view = nullptr;
    VelqoLabel* label = nullptr;
};

/// A label of any length, named `name`, in a scroll view whose content is as high as the text.
ScrollingText scrollingText(Node& parent, std::string name, const theme::Lettering& lettering,
                            const Place& place);

struct ListOptions {
    /// What one item takes, with the gap around it. With a width of 0 a single column's items are as
    /// wide as the view.
    Vec2 cellSize{0, 200};
    /// More than one makes the grid a `VelqoInfinityGridXYScript`.
    int itemsPerRow = 1;
    float startPadding = 10;
    float endPadding = 50;
    Axis axis = Axis::Vertical;
};

/// Gives a list panel its scroll view, its grid and its item template. `buildItem` gets a node of the
/// cell's size, and must add a `KPXButtonBaseScript` to it.
KPXInfinityGridScript* recyclingList(KPXInfinityGridGuiPanelInterface& panel, Node& parent,
                                     const Place& place, const ListOptions& options,
                                     std::function<void(Node& item)> buildItem);

}  // namespace ombrila::kit
