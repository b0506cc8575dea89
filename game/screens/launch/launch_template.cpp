
/*
 * Builds the node tree of the loading screen and connects the bar and the status text to its
 * `StartLogoUI`. The landscape is added before the safe area, so the logo, bar and texts lie over
 * it.
 */
#include "engine/widgets/slider.h"
#include "game/screens/background/background.h"
#include "game/screens/launch/launch_ui.h"
#include "game/screens/widgets/game_kit.h"

namespace ombrila {

StartLogoUI& addLoadingScreen(Node& launchLayer) {
    Node& root = launchLayer.addChild("StartLogoUI", false).stretch();
    auto& screen = root.add<StartLogoUI>();
    // Lets the screen fade as a whole when it closes, rather than each picture by itself.
    root.add<OpacityGroup>();
    // Clear, or it would show through the landscape while the screen fades.
    kit::backdrop(root, theme::dusk.withAlpha(0));
    kit::group(root, "landscape", BackgroundCtrl::kOverhang)
        .add<Image>(BackgroundCtrl::resourcePicture(BackgroundCtrl::kDefaultPicture), theme::white,
                    ImageFit::Cover);

    Node& safe = kit::safeArea(root);
    kit::logo(safe);
    // Has to be set before the screen wakes, as `onAwake` writes the bar's range and value.
    screen.loadingSlider =
        kit::progressBar(safe, "loadingSlider", {anchor::bottom, {0, 250}, {480, 36}}, theme::gold);
    screen.tvState = kit::text(safe, "tvState", theme::caption.sized(32).colored(theme::white).outlined(),
                               kit::bottomBand(140, 80, 60));
    kit::versionTag(safe, {anchor::bottom, {0, 50}});
    return screen;
}

}  // namespace ombrila
