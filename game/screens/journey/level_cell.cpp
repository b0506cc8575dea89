/*
 * Draws one level of a zone as a disc with its letters around the rim. The cell's position and the
 * zone's first id give the level id, which is kept in `levelID` and decides everything after it:
 * the highlight, the lock, the look and the letters. Cells are reused as the list scrolls, so each
 * refresh sets both sides of a switch rather than just turning things on. A tap passes the level
 * id up to the list.
 */
#include "game/screens/journey/level_cell.h"

#include <cmath>

#include "engine/base/utf8.h"
#include "engine/draw/image.h"
#include "framework/core/utils/utils.h"
#include "framework/ui/controls/button.h"
#include "framework/ui/kit/theme.h"
#include "framework/ui/text/label.h"
#include "game/model/gc.h"
#include "game/screens/effects/highlights.h"

namespace ombrila {

namespace {

// The template's wheel of 204 becomes about 163 wide at this scale, which fits the 184 wide cell
// of a big screen.
constexpr float kBigScreenScale = 0.8f;
constexpr float kLockedOpacity = 0.55f;
/// Enough to read on any zone's colour, and still a little quieter than a level to be played.
constexpr float kWonLetterOpacity = 0.9f;
/// Of the night in the disc's lip.
constexpr float kLipShade = 0.3f;
constexpr float kLetterRadius = 70.4f;
constexpr int kFullTurn = 360;

}  // namespace

Vec2 BtnOneLevelScript::RandomCircle(Vec2 centre, float radius, float angle) {
    const float radians = glm::radians(angle);
    // Sine goes to x and cosine to y, so 0 degrees gives (0, radius) and 90 degrees gives (radius,
    // 0).
    return centre + radius * Vec2{std::sin(radians), std::cos(radians)};
}

void BtnOneLevelScript::onAwake() {
    spriteBck->color = Color::white();
    btnClick->addOnClickDelegate([this] { onClickedButton(); });
    node().setScale(KPXUtils::isBigScreen() ? kBigScreenScale : 1);
}

void BtnOneLevelScript::updateButton(const std::any& data, int /*position*/) {
    // The pointer form of `any_cast` yields null for data of another type instead of throwing, and
    // the cell then stays as it was.
    const auto* zone = std::any_cast<ZonePtr>(&data);
    if (zone && *zone) refreshOneLvlButton(**zone, btnID);
}

void BtnOneLevelScript::refreshOneLvlButton(const ZoneModel& zone, int position) {
    // In a zone that starts at level 20, position 3 is level 23.
    const LevelPtr level = GameData::getLevel(CurrentLevel::create(position + zone.fromID, false));
    if (!level) return;
    // Must be stored first, as `isActiveLevel()` compares this field with the level in play.
    levelID = level->lvlID;
    isActiveLevel() ? startPlaying() : stopPlaying();

    const bool isUnlocked = GC::game()->isUnlockedLevel(levelID);
    locked->setActive(!isUnlocked);
    unlocked->setActive(isUnlocked);
    if (!isUnlocked) {
        spriteBck->color = zone.levelColor.withAlpha(kLockedOpacity);
        // The locked disc is translucent, so a visible lip would show through it.
        lip->color = Color::white().withAlpha(0);
        return btnClick->disableBtn();
    }
    btnClick->enableBtn();
    showLabels(level->getLettersForJourneUI());
    for (VelqoLabel* number : {lActive, lNormal}) number->setText(std::to_string(position + zone.fromID));
    showUnlockedLook(zone.levelColor.withAlpha(1));
}

void BtnOneLevelScript::showUnlockedLook(Color zoneColor) const {
    const Color white = Color::white();
    const bool isCurrent = isActiveLevel();
    // The current level counts as current even if it was won before, so just one of the three
    // marks is shown.
    const bool isWon = !isCurrent && GC::game()->isWonLevel(levelID);

    active->node().setActive(isCurrent);
    won->node().setActive(isWon);
    normal->node().setActive(!isCurrent && !isWon);
    lNormal->node().setActive(!isCurrent);

    spriteBck->color = isCurrent ? white : zoneColor;
    lip->color = isCurrent ? theme::darkSand : mix(zoneColor, theme::night, kLipShade);
    active->color = zoneColor;
    lNormal->color = isWon ? white : zoneColor;
    for (VelqoLabel* letter : letterLabels) {
        letter->color = isCurrent ? zoneColor : white.withAlpha(isWon ? kWonLetterOpacity : 1);
        isCurrent ? letter->setAsNormal() : letter->setAsShadow();
    }
}

void BtnOneLevelScript::showLabels(const std::vector<std::string>& letters) const {
    const auto count = static_cast<int>(letters.size());
    for (int i = 0; i < std::ssize(letterLabels); ++i) {
        VelqoLabel& label = *letterLabels[i];
        label.node().setActive(i < count);
        // Also keeps an empty word from reaching the division by `count` below.
        if (i >= count) continue;
        // Multiplying before dividing keeps the rounding small: with 7 letters the last one stands
        // at 360 * 6 / 7 = 308 degrees, where 360 / 7 * 6 would give 306.
        const int degrees = kFullTurn * i / count;
        label.setText(utf8::toUpper(letters[i]));
        label.node().setLocalPosition(RandomCircle({0, 0}, kLetterRadius, static_cast<float>(degrees)));
    }
}

bool BtnOneLevelScript::isActiveLevel() const {
    return GC::activeLevel.level == levelID;
}

void BtnOneLevelScript::startPlaying() const {
    KPXUtils::enable(selectedEffect);
    selectedEffect->onPlayInfinity();
}

void BtnOneLevelScript::stopPlaying() const {
    selectedEffect->onStop();
    KPXUtils::disable(selectedEffect);
}

void BtnOneLevelScript::onClickedButton() {
    // Asked again at the tap, so the answer does not depend on when the cell was last refreshed.
    if (GC::game()->isUnlockedLevel(levelID)) notifyParentWithId(levelID);
}

void BtnOneLevelScript::onShowButtonAnim() const {
    const bool isOpen =
        GameData::getLevel(CurrentLevel::create(levelID, false)) && GC::game()->isUnlockedLevel(levelID);
    if (node().isActive() && !isOpen) node().setScale(1);
}

}  // namespace ombrila
