/*
 * Keeps one overlay that is shown at once but hidden by a posted action, which checks isToBeHidden
 * again.
 */
#include "game/screens/flow/freeze_invisible_ui.h"

namespace ombrila {

FreezeInvisibleUI* FreezeInvisibleUI::create() {
    return KPXGuiPanelInterface::create<FreezeInvisibleUI>(kName);
}

void FreezeInvisibleUI::show() {
    FreezeInvisibleUI* panel = create();
    if (!panel) return;
    // Cancels a hide that is still waiting, so the overlay stays up.
    panel->isToBeHidden = false;
    panel->onShow();
}

void FreezeInvisibleUI::hide() {
    auto* panel = dynamic_cast<FreezeInvisibleUI*>(KPX::findUI(kName));
    if (!panel) return;
    panel->isToBeHidden = true;
    KPX::runOnMain(whileAlive(*panel, [panel] {
        if (panel->isToBeHidden) panel->onHide();
    }));
}

}  // namespace ombrila
