/*
 * Shifts or resizes nodes to suit the device or another node. The two components for tall phones
 * remember the designed place on waking and add their margin to that, so running them again does
 * not add it twice.
 */
#include "framework/ui/layout/margins.h"

#include "framework/core/utils/utils.h"
#include "framework/ui/layout/layout_utils.h"

namespace ombrila {

using namespace UILayoutUtils;

void iPhoneXMargin::whenEnabled() {
    if (KPXUtils::isAndroid() || !KPXUtils::isiPhoneXFamily()) return;
    // With both flags set, the top margin wins.
    if (isTopMargin) {
        node().setAnchoredPosition(startPosition - Vec2{0, TOP_MARGIN});
    } else if (isBottomMargin) {
        node().setAnchoredPosition(startPosition + Vec2{0, BOTTOM_MARGIN});
    }
}

void VelqoSafeMargin::whenAwake() {
    designedBottom = bottom(node());
    designedTop = top(node());
    updateMargin();
}

void VelqoSafeMargin::updateMargin() {
    const auto margin = static_cast<float>(KPXUtils::isiPhoneXFamily() ? offset : 0);
    if (isTopAllowed) setTop(node(), designedTop + margin);
    if (isBottomAllowed) setBottom(node(), designedBottom + margin);
}

void OffsetForGameUIIpadButtons::whenEnabled() {
    const float reach = KPXUtils::isBigScreen() ? offset : minOffset;
    // Negative insets push the sides outwards: a reach of 10 makes a fully stretched node 20 wider
    // than its parent.
    setRight(setLeft(node(), -reach), -reach);
}

void KPXAspectRatioViews::updateAspectRationSize() {
    if (!viewMain) viewMain = &node();
    if (!viewChangable) return;
    if (isHorizontal) {
        // A main node 100 wide with a margin of {8, 12} gives 120.
        width(*viewChangable, width(*viewMain) + margin.x + margin.y);
    } else {
        height(*viewChangable, height(*viewMain) + margin.x + margin.y);
    }
}

}  // namespace ombrila
