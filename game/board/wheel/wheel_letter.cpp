/*
 * Turns pointer events on one wheel letter into steps of a stroke, and draws the letter's selected
 * look. A press first asks the wheel's `beginStroke`; entering and leaving lead to `onMoveMouse`,
 * which selects the letter or, when the stroke comes back, asks the wheel to take the last one
 * off. The wheel keeps the order of the selection, while the letter knows only `isSelected` and
 * `canRemove`. The tweens share `animID`, so that a change of look can finish the earlier ones
 * first.
 */
#include "game/board/wheel/wheel_letter.h"

#include <cmath>

#include "engine/base/utf8.h"
#include "engine/tween/tweens.h"
#include "framework/ui/text/label.h"
#include "game/board/grid/grid_manager.h"
#include "game/board/wheel/wheel_manager.h"
#include "game/model/gc.h"
#include "services/game/game_settings.h"

namespace ombrila {
namespace {

constexpr Color normalTextColor = GCGameSettings::NORMAL_WHEEL_LETTER_COLOR;
constexpr Color selectedTextColor = Color::white();
constexpr float kLetterShare = 0.74f;
constexpr float kStartScale = 0.4f;
constexpr float kShowSeconds = 0.2f;
constexpr float kSelectSeconds = 0.1f;
constexpr float kUnselectSeconds = 0.05f;

}  // namespace

void LetterInputScript::create() {
    lLetter->setText({});
    resetAndClear();
}

void LetterInputScript::assignLetterToButton(int id, std::string_view letter) {
    resetAndClear();
    letterID = id;
    lLetter->setText(utf8::toUpper(letter));
    // Has to come after `resetAndClear`, which puts the label's scale back to 1.
    lLetter->node().setScale(0);
}

void LetterInputScript::resize(float side) {
    node().setSize(Vec2{side});
    // A side of 101 gives 74.74, and so a font size of 75.
    lLetter->setFontSize(std::round(side * kLetterShare));
}

void LetterInputScript::playShowAnimation() {
    animate(node())
        .value(0, 1, kShowSeconds,
               [this](float scale) {
                   node().setScale(scale);
                   lLetter->node().setScale(scale);
               })
        .ease(Ease::OutQuart);
}

const std::string& LetterInputScript::getLetter() const {
    // The label is the only store of the letter, so callers get it in upper case.
    return lLetter->text();
}

Vec2 LetterInputScript::getLetterPosition() const {
    return lLetter->node().worldPosition();
}

void LetterInputScript::whenPressed(const PointerEvent& /*event*/) {
    if (wheel_.beginStroke(false)) onPressButton();
}

void LetterInputScript::whenReleased(const PointerEvent& /*event*/) {
    wheel_.endStroke();
}

void LetterInputScript::whenEntered(const PointerEvent& /*event*/) {
    if (wheel_.isFollowingStroke()) onMoveMouse();
}

void LetterInputScript::whenLeft(const PointerEvent& /*event*/) {
    // The move is handled before the leaving is noted. A letter picked up only on the way out is
    // then marked as left at once, and coming back to it can take off the one after it.
    if (wheel_.isFollowingStroke()) onMoveMouse();
    onMoveOut();
}

void LetterInputScript::onPressButton() {
    if (isSelected) return;
    selectLetter();
    wheel_.addFirstLetter(*this);
    lineScript->allowDrawing();
}

void LetterInputScript::onMoveMouse() {
    if (isSelected) {
        if (canRemove) wheel_.removeLastLetter(letterID);
    } else if (wheel_.canAssignLetterByDrag()) {
        selectLetter();
        // Once every letter is taken there is nothing left to draw towards, so no loose line is
        // started.
        if (wheel_.addLetter(*this)) lineScript->allowDrawing();
    }
}

void LetterInputScript::selectLetter() {
    GC::playHapticFeedback();
    isSelected = true;
    selectGfx();
}

void LetterInputScript::unselectLetter() {
    isSelected = canRemove = false;
    lineScript->reset();
    unselectGfx(true);
}

void LetterInputScript::resetAndClear() {
    isSelected = canRemove = false;
    lineScript->reset();
    unselectGfx(false);
    lLetter->node().setScale(1);
}

void LetterInputScript::startFadingOutAnim() {
    if (isSelected) selectedBackground->color.a = 0;
}

void LetterInputScript::selectGfx() {
    // Completing comes before the new values are set, as a tween finished later would write its
    // own end values over them.
    completeTweens(animID.get());
    selectedBackground->color = GameMapScript::currentMapColor.withAlpha(1);
    animate(selectedBackground->node().setScale(kStartScale))
        .scaleTo({1, 1}, kSelectSeconds)
        .ease(Ease::OutBounce);
    lLetter->setAsShadow();
    animate(node()).colorTo(*lLetter, selectedTextColor, kSelectSeconds).ease(Ease::InOutCubic);
}

void LetterInputScript::unselectGfx(bool isAnimated) {
    completeTweens(animID.get());
    lLetter->setAsNormal();
    selectedBackground->color = GameMapScript::currentMapColor.withAlpha(isAnimated ? 1 : 0);
    selectedBackground->node().setScale(1);
    // The direct way leaves the disc at full scale but transparent. The animated way ends at scale
    // 0, which does no harm because `selectGfx` sets its own starting scale.
    if (!isAnimated) {
        lLetter->color = normalTextColor;
        return;
    }
    animate(node()).ease(Ease::Linear).value(1, 0, kUnselectSeconds, [this](float share) {
        selectedBackground->node().setScale(share);
        selectedBackground->color.a = share;
    });
    animate(node()).ease(Ease::Linear).colorTo(*lLetter, normalTextColor, kUnselectSeconds);
}

Tween& LetterInputScript::animate(Node& part) {
    return tween(part).unscaled().id(animID.get());
}

void DragableAreaScript::whenPressed(const PointerEvent& /*event*/) {
    wheel_.beginStroke(true);
}

void DragableAreaScript::whenReleased(const PointerEvent& /*event*/) {
    wheel_.endStroke();
}

}  // namespace ombrila
