/*
 * Shows an amount with a picture on an item that starts at zero size, then grows while it flies to
 * a given place in the world.
 */
#include "game/screens/achievements/achieve_item.h"

#include "engine/draw/image.h"
#include "engine/effects/animator.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "framework/ui/text/label.h"

namespace ombrila {

namespace {

constexpr float kGrowSeconds = 0.6f;
constexpr float kFlightSeconds = 2;

}  // namespace

void AchieveBtnScript::onAwake() {
    effectAnimator->stop();
    // Leaves the item with no size until `showButton` is called.
    shrink();
}

void AchieveBtnScript::shrink() const {
    effectObj->setScale(0);
    node().setScale(0);
}

void AchieveBtnScript::attachValues(std::int64_t amount, const Picture& picture) const {
    tvCount->setText(std::to_string(amount));
    icoSprite->picture = picture;
}

void AchieveBtnScript::showButton(Vec2 target) {
    // Resets the size first, so a repeated call grows from nothing again.
    shrink();
    namedTween(node()).scaleTo({1, 1}, kGrowSeconds).unscaled();
    // Runs alongside the growth, which ends after 0.6 of the 2 seconds, so the item flies the last
    // 1.4 at full size.
    namedTween(node()).moveToWorld(target, kFlightSeconds).unscaled();
}

void AchieveBtnScript::tweenCompleteShow() const {
    node().setScale(1);
}

}  // namespace ombrila
