/*
 * Connects a panel to its grid and passes show and hide animations on to the items in use.
 */
#include "framework/ui/list/list_panel.h"

namespace ombrila {

void KPXInfinityGridGuiPanelInterface::onAwakeInside() {
    // Must come first: creation reads the grid's settings and already fills items.
    onPreCreateInfinityGrid(*gridPanel);
    gridPanel->createGrid(oneItem, *this);
}

void KPXInfinityGridGuiPanelInterface::onShowAnimation() {
    for (KPXButtonBaseScript* item : gridPanel->items()) {
        if (!item->isItemDisabled()) item->onShowAnimation();
    }
}

void KPXInfinityGridGuiPanelInterface::onHideAnimation() {
    for (KPXButtonBaseScript* item : gridPanel->items()) {
        if (!item->isItemDisabled()) item->onHideAnimation();
    }
}

}  // namespace ombrila
