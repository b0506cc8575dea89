/*
 * Plays a tap in a loop: the hand glides in, sets off the effect, rests, fades and begins again,
 * until `reset` ends the loop by its `AnimID`.
 */
#include "game/board/tutorial/tapping_hand.h"

#include "engine/tween/tweens.h"
#include "framework/ui/animation/anim_base.h"

namespace ombrila {
namespace {

constexpr Vec2 kComesFrom{-60, -120};
constexpr float kApproachSeconds = 0.8f;
constexpr float kRestSeconds = 1;
constexpr float kFadeSeconds = 0.3f;
constexpr float kAwaySeconds = 0.5f;

}  // namespace

void HandTapScript::play() {
    reset();
    movableHand->setLocalPosition(kComesFrom).setActive(true);
    // One round takes 0.8 + 1 + 0.3 + 0.5 = 2.6 s, with the effect starting at 0.8 s.
    tween(*movableHand)
        .moveTo({0, 0}, kApproachSeconds)
        .ease(Ease::OutQuart)
        .call([this] { effectTap->onPlay(); })
        .wait(kRestSeconds)
        .fadeTo(0, kFadeSeconds)
        .ease(Ease::OutQuad)
        .wait(kAwaySeconds)
        .loop(Loop::Restart)
        .unscaled()
        .id(AnimID);
}

void HandTapScript::reset() {
    completeTweens(AnimID);
    effectTap->onStop();
    movableHand->setActive(false);
    // The loop may have ended in mid-fade, and the next `play` would then show a pale hand.
    movableHand->opacity = 1;
}

}  // namespace ombrila
