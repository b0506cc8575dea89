#pragma once

#include "framework/ui/list/grid.h"
#include "framework/ui/panels/panel.h"

namespace ombrila {

/// A panel that owns a recycling list and is its data source. A subclass answers `getCount`, and in
/// `onUpdateButton` calls `item.initAs(data, position, this)`. `kit::recyclingList` binds the fields.
class KPXInfinityGridGuiPanelInterface : public KPXGuiPanelInterface, public KPXInfinityGridGuiInterface {
public:
    ScrollView* mainScrollView = nullptr;
    KPXInfinityGridScript* gridPanel = nullptr;
    Template oneItem;

    ScrollView* getScrollView() override { return mainScrollView; }
    float sizeForPos(int /*pos*/) override { return gridPanel->cellSize; }
    void refreshGridItems() override { gridPanel->refreshGridItems(); }
    void resetPosition() override { gridPanel->resetPosition(); }
    void stopScrolling() override { mainScrollView->stopMovement(); }
    void scrollToPosition(int pos) override { gridPanel->scrollToPosition(pos); }
    KPXButtonBaseScript* getObjectAtPos(int pos) override { return gridPanel->getObjectAt(pos); }
    void onShowAnimation() override;
    void onHideAnimation() override;
    void onPreCreateInfinityGrid(KPXInfinityGridScript& /*grid*/) override {}

protected:
    void onAwakeInside() override;
};

class VelqoInfinityGridPanel : public KPXInfinityGridGuiPanelInterface {};

}  // namespace ombrila
