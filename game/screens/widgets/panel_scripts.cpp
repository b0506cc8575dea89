/*
 * Small components that adjust their own node: one brings its panel to the front each frame, the
 * others set a scale or a height once, as they wake.
 */
#include "game/screens/widgets/panel_scripts.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "framework/core/interface_root.h"
#include "framework/core/utils/utils.h"
#include "framework/ui/layout/layout_utils.h"
#include "framework/ui/panels/panel.h"

namespace ombrila {

namespace {

constexpr int kPanelMargins = 200;
constexpr int kNotchMargins = 100;

}  // namespace

void AlwaysOnTopScript::whenAwake() {
    rPanel = node().get<KPXGuiPanelInterface>();
}

void AlwaysOnTopScript::eachFrame() {
    if (rPanel) rPanel->bringToFront();
}

void BigPhoneScript::whenAwake() {
    node().setScale(KPXUtils::isBigScreen() ? bigScale : 1);
}

void FullHeightResizePanelScript::whenAwake() {
    const int room =
        KPXRoot::getHeightUI() - kPanelMargins - (KPXUtils::isiPhoneXFamily() ? kNotchMargins : 0);
    // With the default bounds a height of 1100 gives 900, or 800 with the notch margin, and 1300
    // is held to 1000. minHeight must not exceed maxHeight, as std::clamp requires.
    UILayoutUtils::height(node(), static_cast<float>(std::clamp(room, minHeight, maxHeight)));
}

}  // namespace ombrila
