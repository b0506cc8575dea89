/*
 * Shows one zone in the journey's list: its title, its range of levels, its lock and a highlight
 * if the active level lies in it. `updateButton` takes the zone and either fills the cell or
 * blanks it, while the list supplies the picture and, for the last zone, a longer range. A tap
 * reports just the action, and the list finds the zone from the cell's position.
 */
#include "game/screens/journey/zone_cell.h"

#include "engine/draw/image.h"
#include "framework/core/utils/strings.h"
#include "framework/ui/controls/button.h"
#include "framework/ui/text/label.h"
#include "framework/ui/text/localization.h"
#include "game/model/gc.h"
#include "game/screens/journey/journey_ui.h"

namespace ombrila {

namespace {

/// The name of a zone that only holds a place in the list.
constexpr std::string_view kEmptyZone = "9999";

}  // namespace

std::string BtnOneWorldScript::getZoneName(std::string_view name) {
    // The key is in lower case, so a zone named "Forest" is looked up as "journeyui_forest".
    return KPXExtensions::localise("journeyui_" + strings::asciiLower(name));
}

void BtnOneWorldScript::onAwake() {
    btnOpenMissions->addOnClickDelegate([this] { onClickedGoToMissions(); });
    tweenUpdateLockAlpha(startAlpha);
}

void BtnOneWorldScript::updateButton(const std::any& data, int /*position*/) {
    const auto* shown = std::any_cast<ZonePtr>(&data);
    zone = shown ? *shown : nullptr;
    // Data of another type, a null zone and a placeholder all end up as a blank cell.
    if (!zone || zone->zone == kEmptyZone) return showAsEmpty();

    lName->setText(getZoneName(zone->zone));
    showRange(zone->toID);
    lStars->hide();
    updateZoneLock();
    for (Image* accent : {selectedZoneImage, bottomLine, icoNext}) accent->color = zone->levelColor;
}

void BtnOneWorldScript::updateZoneLock() const {
    const bool isUnlocked = GC::game()->isZoneUnlocked(zone->zone);
    objLock->setActive(!isUnlocked);
    lockZoneSprite->node().setActive(!isUnlocked);
    objUnlock->setActive(isUnlocked);
    // An unlocked zone is highlighted only while it holds the active level; a locked one is not,
    // even then.
    selectedZoneImage->node().setActive(isUnlocked && isActiveZone());
    isUnlocked ? btnOpenMissions->enableBtn() : btnOpenMissions->disableBtn();
}

void BtnOneWorldScript::showAsEmpty() const {
    // A reused cell still carries the texts, picture and marks of its previous zone, so each is
    // cleared here.
    lName->setText("");
    lMissions->setText("");
    setBackgroundImage({});
    for (Node* part : {objLock, objUnlock, &lockZoneSprite->node(), &selectedZoneImage->node()}) {
        part->setActive(false);
    }
    btnOpenMissions->disableBtn();
}

bool BtnOneWorldScript::isActiveZone() const {
    const LevelPtr level = GameData::getActiveLevel();
    return level && zone->existInLevelRange(level->lvlID);
}

void BtnOneWorldScript::showRange(int lastLevel) const {
    lMissions->setText(std::to_string(zone->fromID) + " - " + std::to_string(lastLevel));
}

void BtnOneWorldScript::updateLevelNumber() const {
    // The maximum is one past the last level, so with 100 levels a last zone from 90 reads "90 -
    // 99". Needs a zone in the cell already.
    showRange(GameData::getMaxLevels() - 1);
}

void BtnOneWorldScript::setBackgroundImage(const Picture& picture) const {
    if (backgroundSprite) backgroundSprite->picture = picture;
}

void BtnOneWorldScript::tweenUpdateLockAlpha(float alpha) const {
    // Takes effect at once, and leaves the veil's colour as it is.
    lockZoneSprite->color.a = alpha;
}

void BtnOneWorldScript::onClickedGoToMissions() {
    notifyParentWithId(JourneyUI::OPEN_MISSION_LIST);
}

}  // namespace ombrila
