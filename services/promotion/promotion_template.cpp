/*
 * Builds the promotion's panel in code. `KPXOurAds` finds the picture by the path of node names,
 * so renaming or moving `panelBck` or `adsTexture` means changing that path as well.
 */
#include "framework/ui/kit/kit.h"
#include "framework/ui/panels/panel.h"
#include "services/promotion/our_ads.h"

namespace ombrila {

void buildPromotionPanel(Node& root) {
    auto& panel = root.add<VelqoPanel>();
    kit::nightBackdrop(root);
    Node& main = kit::group(root, KPXGuiPanelInterface::kMainPanelName);

    Node& frame = kit::group(main, "panelBck", Insets{theme::screenMargin, 200, theme::screenMargin, 80});
    Node& picture = kit::group(frame, "adsTexture");
    picture.add<Image>().fit = ImageFit::Contain;
    // On the same node as the image, where `onShowAdsWindow` looks for the button that opens the
    // link.
    picture.add<VelqoButton>().disableAnimation();

    Node& bar = kit::group(kit::safeArea(main), "topBar", kit::topBand(0, theme::topBarHeight));
    kit::text(bar, "lTitle", theme::body.light().oneLine(), Insets{.left = 140, .right = 140},
              kit::key("promotion_title"));
    // Margin plus half a button, so that the button's edge keeps the margin: 20 and 100 would give
    // 70.
    const float inset = theme::screenMargin + theme::roundButtonSize / 2;
    panel.btnClose = kit::roundButton(bar, "btnClose", "icon_close", {anchor::right, {-inset, 0}});
}

}  // namespace ombrila
