/*
 * Builds scroll views and what scrolls in them: plain content of a set length, a label that grows
 * with its text, or a grid with an item template. `emptyView` sets the view's axis and pivot, and
 * `hangContent` reads both to attach the content, so it has to come second. `recyclingList` also
 * fills in the panel's pointers, which `itemSize` reads back when an item is built.
 */
#include "framework/ui/kit/scrolling.h"

#include "framework/ui/layout/nested_scroll_view.h"

namespace ombrila::kit {
namespace {

/// Keeps its node as high as the text on it needs.
class FitTextHeight final : public Component {
public:
    explicit FitTextHeight(const Text& text) : text_(text) {}

private:
    void afterFrame() override {
        const float width = node().size().x;
        // Only a new text or a new width leads to another measurement.
        if (text_.text() == measuredText_ && width == measuredWidth_) return;
        measuredText_ = text_.text();
        measuredWidth_ = width;
        node().setSize({width, text_.preferredSize(width).y});
    }

    const Text& text_;
    std::string measuredText_;
    float measuredWidth_ = 0;
};

/// A scroll view without content, whose own origin is where the content starts.
ScrollView& emptyView(Node& parent, std::string name, const Place& place, Axis axis) {
    Node& node = group(parent, std::move(name), place);
    // The offsets are read before the pivot changes and put back after it, so the view keeps the
    // rectangle that `place` gave it.
    const Rect corners{node.offsetMin(), node.offsetMax()};
    node.setPivot(axis == Axis::Vertical ? anchor::top : anchor::left).setOffsets(corners.min, corners.max);
    auto& view = node.add<KPXScrollRectEx>();
    view.vertical = axis == Axis::Vertical;
    view.horizontal = !view.vertical;
    return view;
}

void hangContent(ScrollView& view, Node& content, float length) {
    view.content = &content;
    if (view.vertical) {
        // The anchors stretch the content across the view, so the delta adds 0 to its width and
        // `length` alone is its height.
        content.setAnchors(anchor::topLeft, anchor::topRight).setSizeDelta({0, length});
    } else {
        content.setAnchors(anchor::bottomLeft, anchor::topLeft).setSizeDelta({length, 0});
    }
    // With the pivot shared, position zero puts the content's start at the view's start.
    content.setPivot(view.node().pivot()).setAnchoredPosition({0, 0});
}

KPXInfinityGridScript& addGrid(Node& node, const ListOptions& options) {
    if (options.itemsPerRow <= 1) {
        auto& column = node.add<VelqoInfinityGridScript>();
        // One column or row needs only the length along the scroll axis: the default {0, 200}
        // gives 200 when vertical.
        column.cellSize = options.axis == Axis::Vertical ? options.cellSize.y : options.cellSize.x;
        return column;
    }
    auto& rows = node.add<VelqoInfinityGridXYScript>();
    rows.rowsItems = options.itemsPerRow;
    rows.cellSizeX = options.cellSize.x;
    rows.cellSizeY = options.cellSize.y;
    return rows;
}

/// Asked when an item is made, since a panel may change the cells just before that.
Vec2 itemSize(const KPXInfinityGridGuiPanelInterface& panel, Vec2 askedSize) {
    if (const auto* rows = dynamic_cast<const KPXInfinityGridXYScript*>(panel.gridPanel)) {
        return {rows->cellSizeX, rows->cellSizeY};
    }
    const Vec2 view = panel.mainScrollView->node().size();
    // A side of 0 is taken from the view: {0, 200} in a view 552 wide makes items of 552 by 200.
    return {askedSize.x > 0 ? askedSize.x : view.x, askedSize.y > 0 ? askedSize.y : view.y};
}

}  // namespace

ScrollView* scrollView(Node& parent, std::string name, const Place& place, float length, Axis axis) {
    ScrollView& view = emptyView(parent, std::move(name), place, axis);
    hangContent(view, view.node().addChild("content"), length);
    return &view;
}

ScrollingText scrollingText(Node& parent, std::string name, const theme::Lettering& lettering,
                            const Place& place) {
    ScrollView& view = emptyView(parent, name + "View", place, Axis::Vertical);
    VelqoLabel* label = text(view.node(), std::move(name), lettering.aligned({lettering.alignment.x, 1}));
    // Equal ends pin the letter size, so a long text makes the label higher and not its letters
    // smaller.
    label->style.autoSize = FontSizeRange{lettering.size, lettering.size};
    hangContent(view, label->node(), 0);
    label->node().add<FitTextHeight>(*label);
    return {&view, label};
}

KPXInfinityGridScript* recyclingList(KPXInfinityGridGuiPanelInterface& panel, Node& parent,
                                     const Place& place, const ListOptions& options,
                                     std::function<void(Node& item)> buildItem) {
    panel.mainScrollView = scrollView(parent, "mainScrollView", place, 0, options.axis);
    KPXInfinityGridScript& grid = addGrid(panel.mainScrollView->content->addChild("gridPanel"), options);
    grid.isHorizontal = options.axis == Axis::Horizontal;
    grid.startPadding = options.startPadding;
    grid.endPadding = options.endPadding;
    panel.gridPanel = &grid;
    // The lambda keeps a reference to `panel`, which has to be alive whenever an item is built.
    // The node gets its size before `build` runs, so the builder can rely on it.
    panel.oneItem = {"oneItem", [&panel, size = options.cellSize, build = std::move(buildItem)](Node& item) {
                         build(item.setSizeDelta(itemSize(panel, size)));
                     }};
    return &grid;
}

}  // namespace ombrila::kit
