/*
 * Runs the scrolling list of zones, in which a position is the key throughout. The grid asks for a
 * cell by position, the cell is given the zone found there, and a tap comes back with the same
 * position to be looked up again. A tap hands the zone to the missions panel, which covers the
 * journey before it is hidden. Opening missions, closing and opening the settings all do nothing
 * while `isLeaving()` holds.
 */
#include "game/screens/journey/journey_ui.h"

#include "framework/ui/controls/button.h"
#include "game/model/gc.h"
#include "game/screens/background/background.h"
#include "game/screens/journey/missions_ui.h"
#include "game/screens/journey/zone_cell.h"
#include "game/screens/menu/main_menu_ui.h"
#include "game/screens/settings/settings_ui.h"
#include "game/screens/sounds.h"

namespace ombrila {

namespace {

constexpr float kGrowSeconds = 0.3f;
constexpr float kHideSeconds = 0.15f;

}  // namespace

JourneyUI* JourneyUI::create() {
    return KPXGuiPanelInterface::create<JourneyUI>(kName);
}

void JourneyUI::onAwake(KPXData& /*data*/) {
    setAnimationAsFullScreen();
    overrideInAnimation(Animation::ScaleIn, kGrowSeconds);
    overrideOutAnimation(Animation::None, kHideSeconds);
    btnClose->addOnClickDelegate(withClick([this] { onClickClose(); }));
    btnSettings->addOnClickDelegate(withClick([this] { onClickedSettings(); }));
    btnAchievements->addOnClickDelegate(withClick([this] { onClickLeaderboards(); }));
}

void JourneyUI::onShowUpdate() {
    BackgroundCtrl::background()->hide();
    // Scrolled first, so that no picture is loaded for a cell that then shows another zone.
    if (!scrollToCurrentActiveZone()) resetPosition();
    refreshGridItems();
    stopScrolling();
    GC::FS().updateMusic();
}

bool JourneyUI::scrollToCurrentActiveZone() {
    const LevelPtr level = GameData::getActiveLevel();
    const ZonePtr zone = level ? GameData::getGameZone(level->lvlID) : nullptr;
    if (zone) scrollToPosition(zone->zonePosID);
    return zone != nullptr;
}

int JourneyUI::getCount() {
    return GameData::getZonesCountForActiveMode();
}

ZonePtr JourneyUI::getZoneNameForPosition(int pos) {
    return GameData::getZoneWithPosition(pos);
}

void JourneyUI::onUpdateButton(KPXButtonBaseScript& item, int position) {
    const ZonePtr zone = getZoneNameForPosition(position);
    if (!zone) return item.node().setActive(false);

    auto& cell = static_cast<BtnOneWorldScript&>(item);
    // The picture goes in before the zone, because a cell given a placeholder zone clears its
    // picture again.
    cell.setBackgroundImage(zonesImages.getByName(zone->zoneImage));
    cell.initAs(zone, position, this);
    // Comes after `initAs`, since the cell writes the range from the zone it has been given.
    if (isLastZone(position)) cell.updateLevelNumber();
}

void JourneyUI::onNotifyFromButton(int btnID, int actionID) {
    const ZonePtr zone = getZoneNameForPosition(btnID);
    if (zone && actionID == OPEN_MISSION_LIST) onClickOpenMission(zone, isLastZone(btnID));
}

bool JourneyUI::isLeaving() const {
    // Without the second test, another tap could restart the missions while they are still growing
    // over the list.
    return panelState == KPXPanelState::Closing || MissionsUI::create()->node().isActive();
}

void JourneyUI::onClickOpenMission(ZonePtr zone, bool isLast) {
    GC::FS().playClickButton();
    if (isLeaving()) return;
    MissionsUI& missions = *MissionsUI::create();
    // Set before `onShow`, because the number of levels, and from it the padding of the rows, is
    // worked out during the show.
    missions.isLastZone = isLast;
    // The journey hides at the end of the animation, so that it still fills the space around the
    // growing panel.
    missions.onShow(std::move(zone)).onShowEndAnimationDelegate([] { create()->onHide(); });
}

void JourneyUI::onClickClose() {
    if (!isLeaving()) onClose([] { MainMenuUI::create()->noAnimation().onShowAsBack(); });
}

void JourneyUI::onClickedSettings() {
    // The panel would otherwise keep the callback of the menu, which opens it too.
    if (!isLeaving()) SettingsUI::create()->setDelegate({}).onShow();
}

}  // namespace ombrila
