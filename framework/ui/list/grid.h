#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "engine/widgets/scroll_view.h"
#include "framework/ui/list/list_item.h"

namespace ombrila {

class KPXInfinityGridScript;

/// The data source of a recycling list. It is never asked about a position outside its count.
class KPXInfinityGridGuiInterface {
public:
    virtual ScrollView* getScrollView() = 0;
    virtual void onUpdateButton(KPXButtonBaseScript& item, int position) = 0;
    virtual int getCount() = 0;
    virtual float sizeForPos(int pos) = 0;
    virtual void refreshGridItems() = 0;
    virtual void resetPosition() = 0;
    virtual void stopScrolling() = 0;
    virtual void scrollToPosition(int pos) = 0;
    virtual KPXButtonBaseScript* getObjectAtPos(int pos) = 0;
    virtual void onShowAnimation() = 0;
    virtual void onHideAnimation() = 0;
    virtual void onPreCreateInfinityGrid(KPXInfinityGridScript& grid) = 0;

protected:
    ~KPXInfinityGridGuiInterface() = default;
};

/// A list of any length, shown through a small pool of item views. Its node is the child of a scroll
/// view's content. The pool covers a window of whole rows around the visible ones, and position p is
/// always shown by view p modulo the pool's size, so no move can leave a hole or a double.
class KPXInfinityGridScript : public Component {
public:
    bool isHorizontal = false;
    /// Of one row, along the scrolling axis.
    float cellSize = 200;
    float startPadding = 10;
    float endPadding = 50;
    /// The pool's size. Creation raises it where it could not fill the view.
    int startNumberOfItems = 10;
    bool allowMarginForXFamily = false;
    bool canWeScroll = true;
    /// How far the content must move before views are given other positions.
    float diffUpdate = 15;

    /// Only the first call acts.
    virtual void createGrid(const Template& itemTemplate, KPXInfinityGridGuiInterface& parent);
    /// Shows the data anew, also after its count changed.
    void refreshGridItems();
    void resetPosition();
    /// Brings the row before that of `pos` to the start of the view, as far as the list reaches.
    void scrollToPosition(int pos);

    /// By index in the pool, which is the position only as long as the list has not scrolled.
    KPXButtonBaseScript* getObjectAt(int index) const;
    const std::vector<KPXButtonBaseScript*>& items() const { return objectList; }
    /// Another padding after the grid was made: every item takes its new place at the next refresh.
    void setStartPadding(float padding);
    int getCount() const;
    float sizeForPos(int pos) const;
    float getTotalSize() const { return totalSize; }

    virtual int getRowItems() const { return 1; }
    int calculateRowLineID(int pos) const { return pos <= 0 ? 0 : pos / getRowItems(); }
    int getTotalRows() const { return (getCount() + getRowItems() - 1) / getRowItems(); }
    float getXPos(int pos) const {
        return startPadding + cellSize * static_cast<float>(calculateRowLineID(pos));
    }
    float getYPos(int pos) const { return -getXPos(pos); }
    float getTotalSizeForPos() const;
    /// The first row of the window that the pool should cover now.
    int getMinPos() const;

    Vec2 getParentContentRectPos() const { return parentContentRect().anchoredPosition(); }
    void setParentContentRectXPos(float x);
    void setParentContentRectYPos(float y);

protected:
    virtual void updateButtonPosition(Node& item, int newID, int inRowID);

    /// Late in the frame, so that what the scroll view moved is filled before it is drawn.
    void afterFrame() override;

    bool wasCreated = false;

private:
    enum class Fill { MovedItems, AllItems };

    Node& parentContentRect() const { return *node().parent(); }
    int axis() const { return isHorizontal ? 0 : 1; }
    float viewLength() const;
    float scrolled() const;
    void setScrolled(float distance);

    void setStartSettingsForGrid();
    void hangFromStart(Node& part) const;
    void fitPoolToView();
    bool createPool(const Template& itemTemplate);
    void updateSizes();
    void updateTableItemsAndPositions(Fill fill);
    void assign(KPXButtonBaseScript& item, int position);

    KPXInfinityGridGuiInterface* parentUI = nullptr;
    std::vector<KPXButtonBaseScript*> objectList;
    float totalSize = 0;
    /// The scrolled distance and the count that the views were last laid out for.
    float lastScrolled = 0;
    int lastCount = 0;
    int layoutCount = 0;
};

/// A recycling list with several items in a row, centred across the scrolling axis. Its
/// `startNumberOfItems` counts rows until it is created.
class KPXInfinityGridXYScript : public KPXInfinityGridScript {
public:
    int rowsItems = 1;
    float cellSizeX = 200;
    float cellSizeY = 300;

    void createGrid(const Template& itemTemplate, KPXInfinityGridGuiInterface& parent) override;
    int getRowItems() const override { return rowsItems; }
    int getUpdatedToRowsPosition(int pos) const { return calculateRowLineID(pos); }

protected:
    void updateButtonPosition(Node& item, int newID, int inRowID) override;
};

class VelqoInfinityGridScript : public KPXInfinityGridScript {};
class VelqoInfinityGridXYScript : public KPXInfinityGridXYScript {};

}  // namespace ombrila
