#include "framework/ui/layout/margins.h"
#include "game/model/data/level_model.h"
#include "game/screens/effects/highlights.h"
#include "game/screens/journey/level_cell.h"
#include "game/screens/journey/missions_ui.h"
#include "game/screens/templates.h"
#include "game/screens/widgets/game_kit.h"

namespace ombrila {

namespace {

constexpr float kHeaderHeight = 300;
/// How far the header's picture reaches up, to lie under a notch too.
constexpr float kHeaderOverhang = 60;
constexpr float kWheelSize = 204;
constexpr float kHubSize = 88;
/// A big screen's cells shrink toward their top edge, which would leave them touching the header.
constexpr kit::Place kWheelPlace{anchor::center, {0, -14}, Vec2{kWheelSize}};
/// Lets the last row scroll clear of the banner.
constexpr float kEndPadding = 190;

/// Where the star of a won level sits: on the rim, between the letters of any count.
constexpr kit::Place kStarPlace{anchor::center, {84, 84}, Vec2{50}};
/// The lower edge that gives a disc its depth, as the game's buttons have.
constexpr float kLipDepth = 8;
/// How far the header's picture melts into the zone's colour below it.
constexpr float kHeaderFade = 110;

void addUnlockedLook(BtnOneLevelScript& cell, Node& wheel) {
    Node& look = kit::group(wheel, "unlocked");
    cell.unlocked = &look;
    for (int i = 0; i < LevelModel::kMaxWheelLetters; ++i) {
        cell.letterLabels.push_back(kit::text(look, "letter", theme::title.sized(38), {}));
    }

    const kit::Place hub{anchor::center, {0, 0}, Vec2{kHubSize}};
    const kit::Place number{anchor::center, {0, 0}, Vec2{kHubSize - 18}};
    const auto figures = theme::title.sized(36).colored(theme::white);
    cell.normal = kit::image(look, "normal", "circle", hub);
    cell.won = kit::image(look, "won", "circle", hub, theme::night.withAlpha(0.3f));
    kit::image(cell.won->node(), "star", "star", kStarPlace);
    cell.lNormal = kit::text(look, "lNormal", figures, number);
    cell.active = kit::image(look, "active", "circle", hub);
    cell.lActive = kit::text(cell.active->node(), "lActive", figures, number);
}

void buildLevelCell(Node& item) {
    auto& cell = item.add<BtnOneLevelScript>();
    Node& spot = kit::group(item, "spot", kWheelPlace);
    cell.selectedEffect = kit::ring(spot, "selectedEffect", kWheelSize * 1.35f);
    cell.btnClick = kit::bareButton(spot, "btnClick");
    Node& wheel = kit::faceOf(cell.btnClick->node());
    cell.lip = kit::image(wheel, "lip", "circle_large", Insets{.top = kLipDepth, .bottom = -kLipDepth});
    cell.spriteBck = kit::image(wheel, "spriteBck", "circle_large", kit::fill);
    addUnlockedLook(cell, wheel);
    cell.locked =
        &kit::image(wheel, "locked", "circle_large", kit::fill, theme::night.withAlpha(0.5f))->node();
    kit::image(*cell.locked, "lock", "icon_lock", {anchor::center, {0, 0}, Vec2{76}},
               theme::white.withAlpha(0.55f));
}

void addHeader(MissionsUI& missions, Node& safe) {
    Node& header =
        kit::group(safe, "header", kit::topBand(-kHeaderOverhang, kHeaderHeight + kHeaderOverhang));
    missions.imageTopZone = kit::image(header, "imageTopZone", "", kit::fill);
    missions.imageTopZone->fit = ImageFit::Cover;
    // Turned over, so that it is opaque at the picture's lower edge.
    missions.headerFade =
        kit::shape(header, "fade", "gradient", theme::night, kit::bottomBand(0, kHeaderFade));
    missions.headerFade->node().setScale({1, -1});

    Node& bar = kit::topBar(safe);
    missions.btnClose = kit::roundButton(bar, "btnClose", "icon_back", kit::topBarSlot(0));
    Node& plate = kit::group(bar, "titlePlate", {anchor::center, {0, 3}, {460, 84}});
    kit::shape(plate, "lip", "pill", theme::darkSand, Insets{.top = 7, .bottom = -7});
    kit::shape(plate, "paper", "pill", theme::cream);
    missions.lTitle = kit::text(plate, "lTitle", theme::title.sized(46), Insets{30, 0, 30, 0});
}

}  // namespace

void buildMissions(Node& root) {
    auto& missions = root.add<MissionsUI>();
    missions.zonesImages = ZonePictures::fromResources();
    // Opaque, since the journey stays behind it while it opens and closes. The zone's colour tints it.
    missions.body = kit::nightBackdrop(root);

    Node& safe = kit::safeArea(root);
    safe.get<VelqoSafeMargin>()->isBottomAllowed = false;
    // The panel chooses the rows to suit the screen.
    KPXInfinityGridScript* grid =
        kit::recyclingList(missions, safe, Insets{.top = kHeaderHeight},
                           {.itemsPerRow = 3, .startPadding = 24, .endPadding = kEndPadding}, buildLevelCell);
    grid->startNumberOfItems = 1;

    addHeader(missions, safe);
}

}  // namespace ombrila
