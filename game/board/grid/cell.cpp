/*
 * Draws one cell and carries it through a level. `create` sizes the cell and gives it its letter,
 * `insert` picks the look and grows the body, and `endDeteach` drops the body and ends in `reset`,
 * which leaves the cell hidden for the next use. The look is derived from the map type that the
 * game holds for `ID`, so a change of state shows only once one of the state methods runs again.
 * Each look starts from `showPlain`, which clears the traces of the one before.
 */
#include "game/board/grid/cell.h"

#include <cmath>

#include "engine/base/utf8.h"
#include "engine/tween/tweens.h"
#include "framework/core/utils/utils.h"
#include "framework/ui/animation/anim_base.h"
#include "framework/ui/controls/button.h"
#include "framework/ui/text/label.h"
#include "game/board/grid/grid_manager.h"
#include "game/model/gc.h"
#include "services/game/game_settings.h"

namespace ombrila {
namespace {

constexpr float kLetterShare = 0.7f;
constexpr float kAppearSeconds = 0.3f;
constexpr float kFallDistance = 400;
constexpr float kColorLag = 0.2f;
/// Of the cell's width, so that the cells of a large grid and of a small one shake as plainly.
constexpr float kShakeShare = 0.25f;
constexpr float kShakeSeconds = 0.4f;
constexpr float kShakeHalfSwings = 5;

// The fade is shorter than the fall in both cases, so the cell is out of sight before the fall
// ends and `reset` puts the opacity back to 1.
struct Fall {
    float seconds;
    float fadeSeconds;
};
constexpr Fall kWonFall{0.35f, 0.3f};
constexpr Fall kClosedFall{0.25f, 0.2f};

}  // namespace

// The order matters: `reset` clears `hasStarToClaim`, and the map type is looked up by `ID`, so
// both come before the star is read from the state. On false the cell keeps its new `ID` but gets
// no size or text, and the grid switches its node off.
bool OneGridItemScript::create(std::string_view letter, int size, int margin, int index, int verticalMargin) {
    if (GC::isThisAStartLevel()) {
        btnClickable->disableBtn();
    } else {
        btnClickable->enableBtn();
    }
    reset();
    ID = index;
    hintBackgroundColor = Color::white();
    if (KPXUtils::isEmptyGridItem(letter)) return false;

    hasStarToClaim = getGridMapType() == GridMapType::Hint;
    updateSize(size, margin, verticalMargin);
    lLabel->setText(utf8::toUpper(letter));
    lLabelBought->setText(lLabel->text());
    return true;
}

void OneGridItemScript::updateSize(int size, int margin, int verticalMargin) {
    // An odd width is rounded up to an even one. A size of 100 with margins of 5 and 2 gives 95,
    // so 96 wide and 98 high, marks at scale 0.96 and a font of 67.
    const int width = size - margin + (size - margin) % 2;
    node().setSize({width, size - verticalMargin});
    marks->setScale(static_cast<float>(width) / kMarksSide);
    const float fontSize = std::round(static_cast<float>(width) * kLetterShare);
    lLabel->setFontSize(fontSize);
    lLabelBought->setFontSize(fontSize);
}

void OneGridItemScript::reset() {
    // First, because the end of this cell's own wave would undo what follows.
    completeTweens(AnimID, Callbacks::Run);
    stopTweens(node(), Reach::WithChildren);
    node().opacity = 1;
    body->setLocalPosition({0, 0}).setScale(1).setActive(false);
    movableLetter->reset();
    setItemAsEmpty();
    onCompleteUnmarkItem();
    adsHelpPicture->color = Color::white();
    effectStarShine->onReset();
    adsEffectShine->onReset();
    hasStarToClaim = false;
}

GridMapType OneGridItemScript::getGridMapType() const {
    return GC::game()->getMapType(ID);
}

Vec2 OneGridItemScript::getLabelDefaultPosition() const {
    return lLabel->node().localPosition();
}

// The body must be active before the cell can be seen, as `reset` leaves it off. Locked cells take
// the last branch and look just like empty ones.
void OneGridItemScript::insert() {
    body->setScale(0).setActive(true);
    const GridMapType state = getGridMapType();
    if (state == GridMapType::Unlocked) {
        setItemAsFull();
        tween(*body).scaleTo({1, 1}, kAppearSeconds).unscaled().id(AnimID);
        return;
    }
    // The look may be set after the growth has begun, because `showPlain` stops tweens on the
    // marks and the background but not on the body. The pulse and the shine wait for the end of
    // the growth.
    Tween& growing = namedTween(*body).scaleTo({1, 1}, kAppearSeconds).unscaled();
    if (state == GridMapType::Bought) {
        setItemAsBought();
    } else if (state == GridMapType::Hint) {
        setItemAsHint(normalTexture);
        growing.onComplete([this] { _playHintFadingAndScalingAnimations(); });
    } else if (state == GridMapType::AdsHint) {
        setItemAsAdsHint(normalTexture);
        growing.onComplete([this] { adsEffectShine->onPlay(); });
    } else {
        setItemAsEmpty();
    }
}

// An inactive body has not grown in yet or has already been reset, so there is nothing to drop.
void OneGridItemScript::deteach(bool isGameWon) {
    if (body->isActive()) KPX::runOnMain(whileAlive(*this, [this, isGameWon] { endDeteach(isGameWon); }));
}

// The whole node fades but only the body moves, so the node keeps its place in the layout and
// `reset` has just the body to bring back to its origin.
void OneGridItemScript::endDeteach(bool isGameWon) {
    const Fall fall = isGameWon ? kWonFall : kClosedFall;
    tween(node()).fadeTo(0, fall.fadeSeconds).unscaled().id(AnimID);
    tween(*body)
        .moveTo(body->localPosition() - Vec2{0, kFallDistance}, fall.seconds)
        .unscaled()
        .id(AnimID)
        .onComplete([this] { reset(); });
}

void OneGridItemScript::prepareForUnlocking() {
    hideHintsWithADelay();
    hideBorder();
    // An open cell's own letter is about to leave for the spelled word, to fly in with the others.
    if (lLabel->isEnabled() && !movableLetter->isFlying()) {
        // This comes after `hideBorder`, which can turn the letter from light back to its normal
        // colour; the copy takes the colour and the material that the letter has by now.
        lLabelBought->color = lLabel->color;
        lLabelBought->setNewFontMaterial(&lLabel->material());
        lLabelBought->show();
    }
}

// Changes only the background's colour, not its picture or the letter; `setItemAsFull` gives the
// finished look. A delay of 0.3 starts the change after 0.5 seconds.
void OneGridItemScript::playColorShow(float delay, float time) {
    stopTweens(background->node());
    namedTween(background->node())
        .colorTo(*background, GameMapScript::currentMapColor, time)
        .delay(delay + kColorLag)
        .unscaled();
}

void OneGridItemScript::shakeItem() {
    setItemAsFull();
    // The shake is measured in world units, so the local width is multiplied by the node's world
    // scale: 96 at a scale of 0.5 is 48, which gives a shake of 12.
    const float width = node().size().x * node().toWorld().xAxis.x;
    namedTween(node()).shakePosition({width * kShakeShare, 0}, kShakeSeconds, kShakeHalfSwings);
}

void OneGridItemScript::updateStateOfItem() {
    // The mark is passed by value because `showPlain` clears `isItemMarked` before it is needed
    // again.
    if (isOpen(getGridMapType())) setStateOfItemAfterAds(isItemMarked);
}

void OneGridItemScript::setStateOfItemAfterAds(bool wasMarked) {
    const GridMapType state = getGridMapType();
    if (state == GridMapType::Unlocked) {
        setItemAsFull();
    } else if (state == GridMapType::Bought) {
        setItemAsBought();
    } else if (state == GridMapType::AdsHint) {
        setItemAsAdsHint(selectedTexture);
    } else if (state == GridMapType::Hint) {
        setItemAsHint(selectedTexture);
        _playHintFadingAndScalingAnimations();
    } else {
        setItemAsEmpty();
    }
    // The look just set has cleared the flag and darkened the letter, so the mark is put back
    // without a fade. An unlocked cell needs none, as it already stands on the zone's colour with
    // a light letter.
    if (wasMarked && (state == GridMapType::Bought || state == GridMapType::Locked)) setMarkedAtOnce();
}

// Stopping the tweens first keeps an old pulse or colour change from overwriting the values set
// here. The copy of the letter stays while a letter is in the air, or the cell would go blank
// until it lands.
void OneGridItemScript::showPlain(const Picture& texture, Color color, bool showsLetter) {
    isItemMarked = false;
    for (Node* part : {iconStarMark, adsHelpMark, &background->node()}) stopTweens(*part);
    iconStarMark->setScale(1).setActive(false);
    adsHelpMark->setScale(1).setActive(false);
    background->picture = texture;
    background->color = color;
    lLabel->setEnabled(showsLetter);
    if (!movableLetter->isFlying()) lLabelBought->hide();
    setLetterLight(false);
}

void OneGridItemScript::setLetterLight(bool isLight) {
    if (isLight) {
        lLabel->color = Color::white();
        lLabel->setAsShadow();
    } else {
        lLabel->color = GCGameSettings::NORMAL_WHEEL_LETTER_COLOR;
        lLabel->setAsNormal();
    }
}

void OneGridItemScript::setItemAsEmpty() {
    showPlain(normalTexture, normalColor, false);
}

void OneGridItemScript::setItemAsBought() {
    showPlain(normalTexture, normalColor, true);
}

void OneGridItemScript::setItemAsFull() {
    showPlain(selectedTexture, GameMapScript::currentMapColor, true);
    // Must follow `showPlain`, which ends by setting the letter dark.
    setLetterLight(true);
}

void OneGridItemScript::setItemAsHint(const Picture& texture) {
    showPlain(texture, hintBackgroundColor, false);
    iconStarMark->setActive(true);
    effectStarShine->onReset();
}

void OneGridItemScript::setItemAsAdsHint(const Picture& texture) {
    showPlain(texture, hintBackgroundColor, false);
    adsHelpMark->setActive(true);
    adsHelpPicture->color = Color::white();
}

}  // namespace ombrila
