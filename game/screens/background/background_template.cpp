
/*
 * Builds the two stacked images on a node that drifts as one, and connects them to the controller.
 */
#include "framework/ui/kit/kit.h"
#include "game/screens/background/background.h"

namespace ombrila {

BackgroundCtrl& addBackground(Node& layer) {
    Node& root = layer.addChild("Background", false).stretch();
    auto& background = root.add<BackgroundCtrl>();
    Node& drifting = kit::group(root, "movebleObjGyro", BackgroundCtrl::kOverhang);
    // Until the first picture arrives, which without a connection may be never.
    const Picture standIn = BackgroundCtrl::resourcePicture(BackgroundCtrl::kDefaultPicture);
    const auto addPicture = [&](std::string name) {
        return &kit::group(drifting, std::move(name)).add<Image>(standIn, theme::white, ImageFit::Cover);
    };

    background.movebleObjGyro = &drifting;
    // Added first, so that it lies behind backgroundTex.
    background.secondReplaceableTexture = addPicture("secondReplaceableTexture");
    background.secondReplaceableTexture->setEnabled(false);
    background.backgroundTex = addPicture("backgroundTex");
    background.show();
    return background;
}

}  // namespace ombrila
