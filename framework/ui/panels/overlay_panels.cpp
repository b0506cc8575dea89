/*
 * Shows and hides two panels that cover the others, reached by name through static calls.
 */
#include "framework/ui/panels/overlay_panels.h"

namespace ombrila {

KPXFreezeUI* KPXFreezeUI::create() {
    return KPXGuiPanelInterface::create<KPXFreezeUI>(kName);
}

void KPXFreezeUI::show() {
    // Raised before anything else, so that a hide already posted sees that it is out of date.
    ++showsSoFar;
    if (KPXFreezeUI* panel = create()) panel->onShow();
}

void KPXFreezeUI::hide() {
    KPX::runOnMain([asked = showsSoFar.load()] {
        // A hide asked for at count 1 does nothing if another show has made it 2 by the time this
        // runs.
        if (showsSoFar != asked) return;
        if (KPXFreezeUI* panel = create()) panel->onHide();
    });
}

KPXWaitingUI* KPXWaitingUI::create() {
    return KPXGuiPanelInterface::create<KPXWaitingUI>(kName);
}

void KPXWaitingUI::show(bool showAnimatedLogo) {
    KPXWaitingUI* panel = create();
    if (!panel) return;
    // Set before showing, so the logo of an earlier wait does not appear.
    panel->setVisibilityForLogo(showAnimatedLogo);
    panel->onShow();
}

void KPXWaitingUI::hide() {
    KPXWaitingUI* panel = create();
    if (!panel) return;
    panel->setVisibilityForLogo(false);
    panel->onHide();
}

bool KPXWaitingUI::isVisible() {
    const KPXGuiPanelInterface* panel = KPX::findUI(kName);
    return panel && panel->isActiveAndEnabled();
}

void KPXWaitingUI::setVisibilityForLogo(bool isVisible) {
    if (animatedLogo) animatedLogo->setActive(isVisible);
}

}  // namespace ombrila
