/*
 * Builds the node tree of the journey screen: a backdrop, a recycled list of zone cards and a top
 * bar. buildJourney hands buildZoneCell to the list as the maker of its cells, and keeps the bar's
 * buttons in JourneyUI. A cell is built with the parts for its selected, locked and unlocked looks
 * all present, and BtnOneWorldScript gets pointers to them; no zone's data is filled in here.
 * Nodes are added back to front, so the order of the calls decides what covers what.
 */
#include <algorithm>

#include "framework/ui/layout/margins.h"
#include "game/screens/journey/journey_ui.h"
#include "game/screens/journey/zone_cell.h"
#include "game/screens/templates.h"
#include "game/screens/widgets/game_kit.h"

namespace ombrila {

namespace {

// The 32 units beyond the card's height leave a gap of 16 above and below it, as the card is
// centred.
constexpr float kCellHeight = 384;
constexpr float kCardHeight = 352;
constexpr float kWidestCard = 820;
constexpr float kSideMargin = 40;
constexpr float kCornerRadius = 32;
constexpr float kCaptionHeight = 92;
constexpr float kLineHeight = 10;
constexpr float kSelectionWidth = 10;
/// Lets the last zone scroll clear of the banner.
constexpr float kEndPadding = 200;

Image* plate(Node& parent, std::string name, Color color, const kit::Place& place,
             float radius = kCornerRadius) {
    Image* made = kit::shape(parent, std::move(name), "white", color, place);
    made->corners = CornerRadii::all(radius);
    return made;
}

void addCaption(BtnOneWorldScript& cell, Node& card) {
    Node& caption = kit::group(card, "caption", kit::bottomBand(kLineHeight, kCaptionHeight, 30));
    cell.lName =
        kit::text(caption, "lName", theme::title.sized(42).aligned(anchor::left), Insets{.right = 230});
    const auto small = theme::caption.sized(30).oneLine().aligned(anchor::right);
    cell.lMissions = kit::text(caption, "lMissions", small, {anchor::right, {-140, 0}, {170, 60}});
    cell.lStars = kit::text(caption, "lStars", small, {anchor::right, {-290, 0}, {100, 60}});
    cell.objUnlock = &kit::group(caption, "objUnlock", {anchor::right, {-16, 0}, Vec2{48}});
    cell.icoNext = kit::image(*cell.objUnlock, "icoNext", "icon_next", kit::fill);
}

void buildZoneCell(Node& item) {
    auto& cell = item.add<BtnOneWorldScript>();
    // An item 1080 wide would allow 1000 and gets 820; one 800 wide gets 720.
    const float width = std::min(item.size().x - 2 * kSideMargin, kWidestCard);
    cell.btnOpenMissions =
        kit::bareButton(item, "btnOpenMissions", {anchor::center, {0, 0}, {width, kCardHeight}});
    Node& card = kit::faceOf(cell.btnOpenMissions->node());

    // Negative insets push this plate 10 units beyond the card on each side, and the radius grows
    // by as much, to 42, so that the border keeps an even width round the corners.
    cell.selectedZoneImage = plate(card, "selectedZoneImage", theme::white, Insets::all(-kSelectionWidth),
                                   kCornerRadius + kSelectionWidth);
    // A gold rim, since a zone's own colour may not stand out against the night.
    plate(cell.selectedZoneImage->node(), "rim", theme::gold, Insets::all(0),
          kCornerRadius + kSelectionWidth);
    // Fills the lower half only; the paper added next hides all but its last 10 units, which stay
    // as a strip along the bottom.
    cell.bottomLine = plate(card, "bottomLine", theme::white, Insets{.top = kCardHeight / 2});
    plate(card, "paper", theme::cream, Insets{.top = 2, .bottom = kLineHeight});

    // Leaves 352 - 92 - 10 = 250 units of height for the picture.
    const Insets pictureArea{.bottom = kCaptionHeight + kLineHeight};
    cell.backgroundSprite = kit::image(card, "backgroundSprite", "", pictureArea);
    cell.backgroundSprite->fit = ImageFit::Cover;
    cell.backgroundSprite->corners = {.top = kCornerRadius};
    addCaption(cell, card);

    // Added after the picture and the caption so that it lies over both, with the lock on top.
    cell.lockZoneSprite = plate(card, "lockZoneSprite", theme::night, kit::fill);
    cell.objLock = &kit::group(card, "objLock", pictureArea);
    kit::image(*cell.objLock, "lock", "lock");
}

}  // namespace

void buildJourney(Node& root) {
    auto& journey = root.add<JourneyUI>();
    journey.zonesImages = ZonePictures::fromResources();
    kit::nightBackdrop(root);

    Node& safe = kit::safeArea(root);
    safe.get<VelqoSafeMargin>()->isBottomAllowed = false;
    KPXInfinityGridScript* grid = kit::recyclingList(
        journey, safe, Insets{.top = theme::topBarHeight},
        {.cellSize = {0, kCellHeight}, .startPadding = 0, .endPadding = kEndPadding}, buildZoneCell);
    // No more cells than it takes to fill the view, since each holds a large picture.
    grid->startNumberOfItems = 1;

    Node& bar = kit::topBar(safe);
    journey.btnClose = kit::roundButton(bar, "btnClose", "icon_back", kit::topBarSlot(0));
    journey.btnAchievements = kit::roundButton(bar, "btnAchievements", "icon_trophy", kit::topBarSlot(1));
    journey.btnAchievements->hide();
    kit::text(bar, "lTitle", theme::title.light(), Insets{110, 0, 110, 0}, kit::key("journeyui_title"));
    journey.btnSettings =
        kit::roundButton(bar, "btnSettings", "icon_settings", kit::topBarRight(Vec2{theme::roundButtonSize}));
}

}  // namespace ombrila
