/*
 * Shows the levels of one zone in a grid and starts the one that is tapped. `onShow(ZonePtr)`
 * stores the zone, and the show then loads its levels, colours the sheet, pads the rows, fills the
 * cells and scrolls to the active level if it belongs here. The caller sets `isLastZone`
 * beforehand, as `getCount()` depends on it. Leaving goes either to the chosen level or back to
 * the journey.
 */
#include "game/screens/journey/missions_ui.h"

#include <algorithm>

#include "engine/draw/image.h"
#include "engine/widgets/scroll_view.h"
#include "framework/core/utils/utils.h"
#include "framework/ui/controls/button.h"
#include "framework/ui/kit/theme.h"
#include "framework/ui/text/label.h"
#include "game/model/gc.h"
#include "game/screens/background/background.h"
#include "game/screens/flow/ui_controller.h"
#include "game/screens/journey/journey_ui.h"
#include "game/screens/journey/zone_cell.h"
#include "game/screens/sounds.h"

namespace ombrila {

namespace {

constexpr float kGrowSeconds = 0.3f;
constexpr float kHideSeconds = 0.15f;

struct RowLayout {
    int cells;
    Vec2 cellSize;
};
// Both layouts take up nearly the same width: 3 * 245 = 735 here and 4 * 184 = 736 on a big
// screen.
constexpr RowLayout kPhoneRow{3, {245, 265}};
constexpr RowLayout kBigScreenRow{4, {184, 210}};

/// Of the zone's colour in the night of the sheet, at its top.
constexpr float kZoneShare = 0.45f;

}  // namespace

MissionsUI* MissionsUI::create() {
    return KPXGuiPanelInterface::create<MissionsUI>(kName);
}

KPXGuiPanelInterface& MissionsUI::onShow(ZonePtr shownZone) {
    // Stored before the plain `onShow()`, whose update reads it. The zone must not be null, since
    // its picture is looked up at once.
    zone = std::move(shownZone);
    imageTopZone->picture = zonesImages.getByName(zone->zoneImage);
    return onShow();
}

void MissionsUI::onAwake(KPXData& /*data*/) {
    setAnimationAsFullScreen();
    overrideInAnimation(Animation::ScaleIn, kGrowSeconds);
    overrideOutAnimation(Animation::None, kHideSeconds);
    btnClose->addOnClickDelegate(withClick([this] { onClickClose(); }));
}

void MissionsUI::onPreCreateInfinityGrid(KPXInfinityGridScript& grid) {
    const RowLayout& layout = KPXUtils::isBigScreen() ? kBigScreenRow : kPhoneRow;
    // The reference cast throws `std::bad_cast` for a grid of another kind.
    auto& rows = dynamic_cast<KPXInfinityGridXYScript&>(grid);
    rows.rowsItems = layout.cells;
    rows.cellSizeX = layout.cellSize.x;
    rows.cellSizeY = layout.cellSize.y;
}

void MissionsUI::onShowUpdate() {
    BackgroundCtrl::background()->show();
    if (zone) {
        // Loaded before `dressForZone()`, which counts the rows through `getCount()`, and so
        // through this list unless the zone is the last.
        missions = GameData::getZoneLevelsListFor(zone->zone);
        lTitle->setText(BtnOneWorldScript::getZoneName(zone->zone));
        dressForZone();
    }
    refreshGridItems();
    GC::FS().updateMusic();
    setCorrectPosition();
}

void MissionsUI::dressForZone() {
    const Color top = mix(theme::night, zone->levelColor.withAlpha(1), kZoneShare);
    body->color = top;
    headerFade->color = top;

    // The banner's room at the end stays; what else the rows leave free is shared above and below.
    const auto& rows = dynamic_cast<const KPXInfinityGridXYScript&>(*gridPanel);
    // Rounds up, so that 10 levels in rows of 3 take (10 + 2) / 3 = 4 rows.
    const int rowCount = (getCount() + rows.rowsItems - 1) / rows.rowsItems;
    // Read once, before the padding is first overwritten; otherwise the wide padding of a short
    // zone would become the least for every zone after it.
    if (leastStartPadding < 0) leastStartPadding = gridPanel->startPadding;
    const float free = mainScrollView->node().size().y - gridPanel->endPadding -
                       static_cast<float>(rowCount) * rows.cellSizeY;
    // With a view 1600 high, an end padding of 190 and 4 rows of 265, 350 is free and 175 goes
    // above. For a list taller than the view `free` is negative and the least padding wins.
    gridPanel->setStartPadding(std::max(leastStartPadding, free / 2));
}

void MissionsUI::setCorrectPosition() {
    if (!scrollToCurrentActiveLevel()) resetPosition();
    stopScrolling();
}

bool MissionsUI::scrollToCurrentActiveLevel() {
    const LevelPtr level = GameData::getActiveLevel();
    const ZonePtr levelsZone = level ? GameData::getGameZone(level->lvlID) : nullptr;
    if (!zone || !levelsZone || levelsZone->zone != zone->zone) return false;
    // The reverse of the cell's sum: level 23 in a zone from 20 is at position 3.
    scrollToPosition(level->lvlID - zone->fromID);
    return true;
}

int MissionsUI::getCount() {
    if (!zone) return 0;
    // The maximum is one past the last level: with 100 levels and a zone from 90, positions 0 to 9
    // stand for levels 90 to 99. A zone that starts beyond the end gets no cells.
    return isLastZone ? std::max(GameData::getMaxLevels() - zone->fromID, 0)
                      : static_cast<int>(missions.size());
}

void MissionsUI::onUpdateButton(KPXButtonBaseScript& item, int position) {
    item.initAs(zone, position, this);
}

void MissionsUI::onNotifyFromButton(int /*btnID*/, int actionID) {
    GC::FS().playClickButton();
    onHideWithAnim(
        [actionID] { UIController::UI().onPlayMap(CurrentLevel::create(actionID, false), false); });
}

void MissionsUI::onClickClose() {
    if (!onClose()) return;
    BackgroundCtrl::background()->hide();
    JourneyUI::create()->disableAnimation().onShowAsBack().onShowEndAnimationDelegate(
        whileAlive(*this, [this] {
            // The list returns to its start only once the journey has finished showing, not at the
            // moment of the tap.
            stopScrolling();
            resetPosition();
        }));
}

}  // namespace ombrila
