#include "game/screens/background/background.h"
#include "game/screens/effects/highlights.h"
#include "game/screens/menu/main_menu_ui.h"
#include "game/screens/templates.h"
#include "game/screens/widgets/game_kit.h"
#include "game/screens/widgets/pulses.h"
#include "game/screens/widgets/slides.h"

namespace ombrila {

namespace {

/// The picture of the level to come. The menu has its own copy, as the background is not always up
/// behind it; when the menu fades into the level, the landscape then seems to stay.
class MenuLandscape final : public Image {
    void whenEnabled() override { follow(); }
    void whenDisabled() override { picture = {}; }
    void afterFrame() override { follow(); }

    void follow() {
        const Image& source = *BackgroundCtrl::background()->secondReplaceableTexture;
        fit = source.fit;
        focus = source.focus;
        if (source.picture) picture = source.picture;
        if (!picture) picture = BackgroundCtrl::resourcePicture(BackgroundCtrl::kDefaultPicture);
    }
};

void addLogo(MainMenuUI& menu, Node& stage) {
    menu.logoAnim = kit::slideIn(stage, "logoAnim", {.from = {0, 70}, .duration = 0.6f});
    kit::twinkles(kit::logo(menu.logoAnim->node()), {{-268, 28}, {-102, 65}, {120, 61}, {282, 15}});
}

void addPlayButtons(MainMenuUI& menu, Node& stage) {
    // Below the horizon, where it hides no landmark.
    Node& breathing = kit::group(stage, "playPlace", {anchor::center, {0, -285}});
    breathing.add<LifeAnimScript>();
    menu.btnPlay = kit::button<VelqoButtonV2>(breathing, "btnPlay", theme::primary,
                                              {anchor::center, {0, 0}, theme::largeButtonSize});
    menu.btnPlay->showAnimation = &menu.btnPlay->node().add<LifeScaleAnimScript>();
    menu.btnPlay->effectList = {kit::shine(kit::faceOf(menu.btnPlay->node()))};

    menu.btnPlane =
        kit::roundButton(stage, "btnPlane", "icon_journey", {anchor::center, {0, -455}, Vec2{124}});
    menu.btnDailyPuzzle =
        kit::button<VelqoButtonV2>(stage, "btnDailyPuzzle", theme::reward, {anchor::center, {0, -40}});
}

void addTopButtons(MainMenuUI& menu, Node& safe) {
    menu.topButtons = kit::slideIn(safe, "topButtons", {.from = {0, theme::topBarHeight}});
    Node& bar = kit::topBar(menu.topButtons->node());
    menu.btnSettings = kit::roundButton(bar, "btnSettings", "icon_settings", kit::topBarSlot(0));
    menu.btnAchievement = kit::roundButton(bar, "btnAchievement", "icon_trophy", kit::topBarSlot(1));
    menu.btnAchievement->hide();
    menu.coinCounter = kit::coinCounter(bar);
}

}  // namespace

void buildMainMenu(Node& root) {
    auto& menu = root.add<MainMenuUI>();
    root.add<OpacityGroup>();
    // Clear, or it would show through the landscape while the menu fades.
    kit::backdrop(root, theme::dusk.withAlpha(0));
    kit::group(root, "landscape", BackgroundCtrl::kOverhang).add<MenuLandscape>();

    Node& safe = kit::safeArea(kit::group(root, MainMenuUI::kMainPanelName));
    addLogo(menu, safe);
    addPlayButtons(menu, safe);
    addTopButtons(menu, safe);
    // Just above the banner's place.
    kit::versionTag(safe, {anchor::bottomRight, {-93, 150}});
}

}  // namespace ombrila
