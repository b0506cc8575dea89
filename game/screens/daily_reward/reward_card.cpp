/*
 * Deals one gift card, lets it be picked and reveals its amount. Dealing stores the reward and
 * leaves the card at scale zero, the show animation grows it, and a click reports the pick and
 * flies the card to its parent's middle. The end of that flight turns the card and reports the
 * amount. The animations share one tween id, and a new one first completes those still running
 * under it.
 */
#include "game/screens/daily_reward/reward_card.h"

#include "engine/tween/tweens.h"
#include "framework/core/jobs/thread.h"
#include "framework/core/utils/utils.h"
#include "framework/ui/controls/button.h"
#include "framework/ui/text/label.h"
#include "game/model/gc.h"
#include "game/screens/effects/effect_manager.h"
#include "game/screens/sounds.h"

namespace ombrila {

namespace {

constexpr float kShortestShowSeconds = 0.3f;
constexpr float kLongestShowSeconds = 0.4f;
constexpr float kHideSeconds = 0.15f;
constexpr float kShortestFlightSeconds = 0.6f;
constexpr float kLongestFlightSeconds = 1;
constexpr float kPickedScale = 1.3f;
constexpr int kBackLingersMs = 50;

}  // namespace

void DailyRewardButton::onAwake() {
    if (!btnInside) btnInside = node().child(0)->get<KPXButton>();
    btnInside->addOnClickDelegate(withClick([this] { onClickedButton(); }));
}

void DailyRewardButton::attachRewardAndInit(int id, KPXRewardItem::Ptr reward,
                                            IButtonToParentNotifier* parent) {
    rewardsType = std::move(reward);
    // Recorded on the first deal only: a picked card ends its flight at the middle, and a later
    // deal that read the position again would take the middle for its place.
    if (!startPosition) startPosition = node().localPosition();
    node().setScale(0).setLocalPosition(*startPosition);
    initAs(id, id, parent);
    btnID = id;

    setClickableState(true);
    objSprite->setActive(true);
    objIcon->setActive(false);
    lText->hide();
    lText->setText(std::to_string(rewardsType->toAdd));
}

void DailyRewardButton::setClickableState(bool isClickable) const {
    isClickable ? btnInside->enableBtn() : btnInside->disableBtn();
}

Tween& DailyRewardButton::newTween() {
    return tween(node()).id(AnimID()).unscaled();
}

void DailyRewardButton::onShowAnimation() {
    completeTweens(AnimID());
    node().setScale(0);
    newTween()
        .scaleTo({1, 1}, KPXUtils::random(kShortestShowSeconds, kLongestShowSeconds))
        .ease(Ease::OutBounce);
}

void DailyRewardButton::onHideAnimation() {
    completeTweens(AnimID());
    node().setScale(1);
    newTween().scaleTo({0, 0}, kHideSeconds);
}

void DailyRewardButton::onClickedButton() {
    notifyParentWithId(kPicked);
    startGoToCenterAnimation();
    // The card stops taking clicks once picked, so a second tap cannot restart the flight or
    // report the pick again; the next deal enables it.
    setClickableState(false);
}

void DailyRewardButton::startGoToCenterAnimation() {
    completeTweens(AnimID());
    node().setScale(1).bringToFront();
    const float seconds = KPXUtils::random(kShortestFlightSeconds, kLongestFlightSeconds);
    newTween().scaleTo(Vec2{kPickedScale}, seconds).ease(Ease::OutExpo);
    // Both tweens last the same random time, so growth and flight end together. The completion
    // hangs on the move alone, which makes the card turn once and not twice.
    newTween().moveTo({0, 0}, seconds).ease(Ease::OutExpo).onComplete([this] { playAdding(); });
}

void DailyRewardButton::playAdding() {
    lText->show();
    objIcon->setActive(true);
    // The amount travels as the action id, so it must not be -1, which the parent would read as
    // kPicked.
    notifyParentWithId(static_cast<int>(rewardsType->toAdd));
    GC::FS().playClickedOnDailyReward();
    GCEffectMgr::showGiftEffect();
    // The back goes 50 ms after the text and icon were switched on, so there is no moment with
    // neither side in view.
    KPXThread::onPostStart(*this, kBackLingersMs, [this] { objSprite->setActive(false); });
}

}  // namespace ombrila
