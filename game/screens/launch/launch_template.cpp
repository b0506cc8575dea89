
#include "engine/widgets/slider.h"
#include "framework/ui/text/version_label.h"
#include "game/screens/background/background.h"
#include "game/screens/launch/launch_ui.h"
#include "game/screens/widgets/game_kit.h"
#include "game/screens/widgets/pulses.h"

namespace ombrila {

StartLogoUI& addLoadingScreen(Node& launchLayer) {
    Node& root = launchLayer.addChild("StartLogoUI", false).stretch();
    auto& screen = root.add<StartLogoUI>();
    root.add<OpacityGroup>();
    kit::nightBackdrop(root);
    kit::group(root, "landscape", BackgroundCtrl::kOverhang)
        .add<Image>(BackgroundCtrl::resourcePicture(BackgroundCtrl::kDefaultPicture), theme::white,
                    ImageFit::Cover);

    Node& safe = kit::safeArea(root);
    Node& logo = kit::image(safe, "logo", "logo", {anchor::center, {0, 310}})->node();
    logo.add<LifeAnimScript>();
    screen.loadingSlider =
        kit::progressBar(safe, "loadingSlider", {anchor::bottom, {0, 250}, {480, 36}}, theme::white);
    screen.tvState = kit::text(safe, "tvState", theme::caption.light(), kit::bottomBand(140, 80, 60));
    kit::text(safe, "lVersion", theme::caption.sized(24).light(), kit::bottomBand(30, 40))
        ->node()
        .add<VelqoVersionScript>();
    return screen;
}

}  // namespace ombrila
