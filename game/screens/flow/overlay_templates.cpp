
/*
 * Fills the root nodes of three full-screen overlays: each builder adds the panel's component and
 * then a backdrop, and the two visible ones put a spinner over it.
 */
#include "framework/ui/kit/kit.h"
#include "game/screens/flow/freeze_invisible_ui.h"
#include "game/screens/launch/launch_ui.h"
#include "game/screens/templates.h"
#include "game/screens/widgets/pulses.h"

namespace ombrila {

void buildFreezeInvisible(Node& root) {
    root.add<FreezeInvisibleUI>();
    // With an alpha of 0 the backdrop is present in the scene but nothing of it is seen.
    kit::backdrop(root, theme::backdrop.withAlpha(0));
}

void buildFreeze(Node& root) {
    root.add<FreezeUI>();
    kit::backdrop(root);
    kit::spinner(root, "spinner");
}

void buildWaiting(Node& root) {
    auto& panel = root.add<WaitingUI>();
    kit::backdrop(root);
    kit::spinner(root, "spinner");
    panel.animatedLogo =
        &kit::image(root, "animatedLogo", "logo", {anchor::center, {0, 190}, {510, 123}})->node();
    panel.animatedLogo->add<LifeAnimScript>();
}

}  // namespace ombrila
