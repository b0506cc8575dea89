/*
 * Shows a list of any length by moving a fixed set of item views along with the scrolling and
 * having the data source fill them again. Creation applies the padding, sizes the pool, makes the
 * views and does the first fill. After that, each frame compares the scrolled distance and the
 * item count with those of the last layout and lays out again when they differ enough. A refresh
 * first brings the lengths up to date, which may pull the content back, and only then chooses the
 * window of positions and fills it.
 */
#include "framework/ui/list/grid.h"

#include <algorithm>
#include <cmath>

#include "framework/core/kpx.h"
#include "framework/core/utils/utils.h"
#include "framework/ui/layout/margins.h"

namespace ombrila {
namespace {

// Counted in items, so a grid with several items in a row reaches it with fewer rows.
constexpr int kSmallestPool = 5;
/// Rows kept ready before the first visible one, as far as the pool can spare them.
constexpr int kSlackRows = 3;

}  // namespace

// Creation.

void KPXInfinityGridScript::createGrid(const Template& itemTemplate, KPXInfinityGridGuiInterface& parent) {
    if (parentUI) return;
    parentUI = &parent;
    // The margins add to the configured padding, so they may be applied only once, and before the
    // first refresh, which turns the padding into lengths and places.
    if (allowMarginForXFamily && KPXUtils::isiOS() && KPXUtils::isiPhoneXFamily()) {
        startPadding += iPhoneXMargin::TOP_MARGIN;
        endPadding += iPhoneXMargin::BOTTOM_MARGIN;
    }
    setStartSettingsForGrid();
    fitPoolToView();
    // When this fails, `wasCreated` stays false and the refresh below returns without touching the
    // incomplete pool.
    wasCreated = createPool(itemTemplate);
    refreshGridItems();
}

void KPXInfinityGridScript::setStartSettingsForGrid() {
    Node& content = parentContentRect();
    if (isHorizontal) {
        hangFromStart(content);
    } else {
        // The content stretches across the view, but both anchors lie on the top edge. Along the
        // scrolling axis the size delta is therefore the length itself, as `updateSizes` needs.
        content.setPivot(anchor::topLeft)
            .setAnchors(anchor::topLeft, anchor::topRight)
            .setAnchoredPosition({0, 0});
    }
    hangFromStart(node());
}

void KPXInfinityGridScript::hangFromStart(Node& part) const {
    const Vec2 start = isHorizontal ? anchor::left : anchor::top;
    // Read before the anchors change. Once they meet in one point, the size delta is the full
    // size, so the part keeps its measures.
    const Vec2 size = part.size();
    part.setPivot(start).setAnchors(start, start).setSizeDelta(size).setAnchoredPosition({0, 0});
}

void KPXInfinityGridScript::fitPoolToView() {
    // The view can cut a row at each end, and the content drifts by `diffUpdate` between layouts.
    const int rowsInSight = static_cast<int>(std::ceil((viewLength() + 2 * diffUpdate) / cellSize)) + 1;
    const int rowsAskedFor =
        (std::max(startNumberOfItems, kSmallestPool) + getRowItems() - 1) / getRowItems();
    // Whole rows keep each view in the same column for good. With a view of 1000, cells of 200 and
    // a `diffUpdate` of 15, sight needs 7 rows; if 6 items were asked for at three in a row, that
    // is 2 rows, and the pool becomes 7 * 3 = 21.
    startNumberOfItems = std::max(rowsInSight, rowsAskedFor) * getRowItems();
}

bool KPXInfinityGridScript::createPool(const Template& itemTemplate) {
    while (std::ssize(objectList) < startNumberOfItems) {
        Node& copy = itemTemplate.instantiate(node());
        auto* item = copy.get<KPXButtonBaseScript>();
        if (!item) {
            KPX::e("btnBaseScript is not an instance of KPXButtonBaseScript");
            copy.destroy();
            return false;
        }
        item->disableBtn();
        hangFromStart(copy);
        objectList.push_back(item);
    }
    return true;
}

// Measures.

int KPXInfinityGridScript::getCount() const {
    // Before creation, or when the source answers with a negative number, the list counts as
    // empty.
    return parentUI ? std::max(parentUI->getCount(), 0) : 0;
}

float KPXInfinityGridScript::sizeForPos(int pos) const {
    return parentUI ? parentUI->sizeForPos(pos) : cellSize;
}

float KPXInfinityGridScript::getTotalSizeForPos() const {
    // A float would drop units from the sum of a very long list.
    double total = 0;
    // The source is asked by row number: ten items at three in a row give rows 0 to 3.
    for (int row = 0, rows = getTotalRows(); row < rows; ++row) total += sizeForPos(row);
    return static_cast<float>(total);
}

float KPXInfinityGridScript::viewLength() const {
    return parentUI->getScrollView()->node().size()[axis()];
}

float KPXInfinityGridScript::scrolled() const {
    const Vec2 position = getParentContentRectPos();
    // Content moves left or up as the list advances, so x falls while y rises. The distance grows
    // from 0 either way.
    return isHorizontal ? -position.x : position.y;
}

int KPXInfinityGridScript::getMinPos() const {
    const auto rowAt = [this](float distance) { return static_cast<int>(std::floor(distance / cellSize)); };
    const int poolRows = startNumberOfItems / getRowItems();
    const int firstInSight = rowAt(scrolled() - diffUpdate - startPadding);
    const int lastInSight = rowAt(scrolled() + diffUpdate - startPadding + viewLength());
    // Slack before the view gives way when the pool is short, so that the last row in sight stays
    // covered. Scrolled by 2000 with a view of 1000, cells of 200, padding 10 and `diffUpdate` 15,
    // rows 9 to 15 are in sight. Ten pool rows start at max(min(7, 9), 6) = 7; seven start at
    // max(7, 9) = 9.
    const int wanted =
        std::max(std::min(rowAt(scrolled()) - kSlackRows, firstInSight), lastInSight - poolRows + 1);
    return std::clamp(wanted, 0, std::max(getTotalRows() - poolRows, 0));
}

KPXButtonBaseScript* KPXInfinityGridScript::getObjectAt(int index) const {
    return index >= 0 && index < std::ssize(objectList) ? objectList[index] : nullptr;
}

// Scrolling.

void KPXInfinityGridScript::setParentContentRectXPos(float x) {
    parentContentRect().setAnchoredPosition({x, getParentContentRectPos().y});
}

void KPXInfinityGridScript::setParentContentRectYPos(float y) {
    parentContentRect().setAnchoredPosition({getParentContentRectPos().x, y});
}

void KPXInfinityGridScript::setScrolled(float distance) {
    // Relies on an up-to-date `totalSize`. With 2060 in a view of 1000 the limit is 1060; content
    // shorter than the view stays at 0.
    const float kept = std::clamp(distance, 0.0f, std::max(totalSize - viewLength(), 0.0f));
    isHorizontal ? setParentContentRectXPos(-kept) : setParentContentRectYPos(kept);
}

void KPXInfinityGridScript::scrollToPosition(int pos) {
    if (!wasCreated) return;
    updateSizes();
    // `updateSizes` has just disabled the scroll view if everything fits, and then there is
    // nowhere to scroll.
    if (!parentUI->getScrollView()->isEnabled()) return;
    const int itemInRowBefore = pos - getRowItems();
    const bool isAtStart = getRowItems() > 1 ? itemInRowBefore <= 0 : pos <= 0;
    setScrolled(isAtStart ? 0 : std::trunc(getXPos(itemInRowBefore)));
    updateTableItemsAndPositions(Fill::AllItems);
}

void KPXInfinityGridScript::resetPosition() {
    if (!wasCreated) return;
    setScrolled(0);
    refreshGridItems();
}

// Filling.

void KPXInfinityGridScript::setStartPadding(float padding) {
    if (padding == startPadding) return;
    startPadding = padding;
    // An item moves only when it shows another position.
    for (KPXButtonBaseScript* item : objectList) item->btnID = -1;
}

void KPXInfinityGridScript::refreshGridItems() {
    if (!wasCreated) return;
    updateSizes();
    updateTableItemsAndPositions(Fill::AllItems);
}

void KPXInfinityGridScript::afterFrame() {
    if (!wasCreated || !canWeScroll) return;
    // Tested first, because a new count changes the lengths too, while mere scrolling only needs
    // the moved items.
    if (getCount() != lastCount) {
        refreshGridItems();
    } else if (std::abs(scrolled() - lastScrolled) >= diffUpdate) {
        updateTableItemsAndPositions(Fill::MovedItems);
    }
}

void KPXInfinityGridScript::updateSizes() {
    const auto setLength = [this](Node& part, float length) {
        Vec2 size = part.sizeDelta();
        size[axis()] = length;
        part.setSizeDelta(size);
    };
    const float rowsLength = getTotalSizeForPos();
    const float earlierSize = std::exchange(totalSize, rowsLength + startPadding + endPadding);
    setLength(parentContentRect(), totalSize);
    setLength(node(), rowsLength);
    // A shorter list may end before the current place. At 1060 in a view of 1000, a drop to a
    // total of 1460 pulls the content back to 460.
    if (totalSize < earlierSize) setScrolled(scrolled());
    parentUI->getScrollView()->setEnabled(std::trunc(viewLength()) < std::trunc(totalSize));
}

void KPXInfinityGridScript::updateTableItemsAndPositions(Fill fill) {
    // Noted before the callbacks run, so that a layout nested in one of them leaves its newer
    // values standing.
    lastScrolled = scrolled();
    lastCount = getCount();
    const int first = getMinPos() * getRowItems();
    const int layout = ++layoutCount;
    // The data source may scroll or refresh the list from its callback; that layout then stands.
    for (int position = first; position < first + startNumberOfItems && layout == layoutCount; ++position) {
        // With a pool of 10, a window from 7 to 16 uses views 7, 8, 9, 0 and so on to 6. When it
        // moves to 8, only view 7 changes, from position 7 to 17.
        KPXButtonBaseScript& item = *objectList[position % startNumberOfItems];
        if (fill == Fill::AllItems || item.btnID != position) assign(item, position);
    }
}

void KPXInfinityGridScript::assign(KPXButtonBaseScript& item, int position) {
    if (position >= getCount()) {
        // Forgetting the position makes the view take its place again if the list grows back.
        item.disableBtn();
        return item.node().setActive(false);
    }
    // A full refresh also comes here for views that keep their position; they stay put but are
    // still filled anew.
    if (std::exchange(item.btnID, position) != position) {
        updateButtonPosition(item.node(), position, position % getRowItems());
        item.node().bringToFront();
    }
    item.node().setActive(true);
    parentUI->onUpdateButton(item, position);
}

void KPXInfinityGridScript::updateButtonPosition(Node& item, int newID, int /*inRowID*/) {
    item.setAnchoredPosition(isHorizontal ? Vec2{getXPos(newID), 0} : Vec2{0, getYPos(newID)});
}

// Several items in a row.

void KPXInfinityGridXYScript::createGrid(const Template& itemTemplate, KPXInfinityGridGuiInterface& parent) {
    if (wasCreated) return;
    // It serves as a divisor in all row arithmetic, so it must not be 0.
    rowsItems = std::max(rowsItems, 1);
    cellSize = isHorizontal ? cellSizeX : cellSizeY;
    // From rows to items, which is the unit the base class works in.
    startNumberOfItems *= rowsItems;
    KPXInfinityGridScript::createGrid(itemTemplate, parent);
}

void KPXInfinityGridXYScript::updateButtonPosition(Node& item, int newID, int inRowID) {
    // Three in a row get -1, 0 and 1 cell; two get -0.5 and 0.5.
    const float fromMiddle = static_cast<float>(inRowID) - static_cast<float>(rowsItems - 1) / 2;
    item.setAnchoredPosition(isHorizontal ? Vec2{getXPos(newID), cellSizeY * fromMiddle}
                                          : Vec2{cellSizeX * fromMiddle, getYPos(newID)});
}

}  // namespace ombrila
