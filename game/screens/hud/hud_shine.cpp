/*
 * Draws the player's eye to a hint button after repeated mistakes, with a shine on the button and
 * a series of rings around it. `showHelpShineEffect` picks the button, `playOnce` limits the shine
 * to a single pass, and `playShiningEffectOnButtons` staggers the rings. The shines and the rings
 * are stopped by separate methods.
 */
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "framework/core/jobs/thread.h"
#include "framework/ui/controls/button.h"
#include "game/board/wheel/wheel_manager.h"
#include "game/model/gc.h"
#include "game/model/rules/game_utils.h"
#include "game/screens/effects/highlights.h"
#include "game/screens/hud/definitions_badge.h"
#include "game/screens/hud/hud_ui.h"
#include "services/game/game_ads.h"

namespace ombrila {

namespace {

constexpr int kMistakesBeforeHelp = 5;
constexpr int kFirstCircleMs = 10;
constexpr int kBetweenCirclesMs = 300;
constexpr Vec2 kShake{0.01f, 0};
constexpr float kShakeSeconds = 0.5f;

/// A shine counts as playing until it is reset, and reports its end when it is half-way across.
void playOnce(EffectShine& shine) {
    // With a duration of 2 seconds the reset comes after 1 second. The wait is unscaled, so
    // slowing the game's time does not stretch it.
    shine.onPlay([&shine] {
        tween(shine.node())
            .wait(shine.durationOfEffect / 2)
            .id(shine.AnimID())
            .unscaled()
            .onComplete([&shine] { shine.onReset(); });
    });
}

}  // namespace

// The count restarts as soon as it reaches 5, even if no effect can be shown, so the next chance
// comes after another 5 mistakes. A hint that the player can afford goes before the free one, and
// `canShowEffectFor` is asked only about a button that would be of use.
void GameHudUI::showHelpShineEffect() {
    if (letterInputMgr->numberOfMistakesInARow < kMistakesBeforeHelp) return;
    letterInputMgr->numberOfMistakesInARow = 0;
    if (shineNormalHint->isPlaying() || shineFreeHint->isPlaying()) return;
    stopShiningEffectOnButtons();

    if (GUtils::canBuyForCoins(GameData::Data_costRandomLetter) &&
        GUtils::canShowEffectFor(GUtils::EFF_NORM_RANDOM)) {
        // The slot, because the button with the price must stay hidden while there are free letters.
        playOnce(*shineNormalHint);
        playShiningEffectOnButtons(*letterHintSlot);
    } else if (GameAds::get()->isRewardAdAvailable(AdId::Rewards_FreeHintAds) &&
               GUtils::canShowEffectFor(GUtils::EFF_FREE_HINT)) {
        playOnce(*shineFreeHint);
        playShiningEffectOnButtons(btnAds->node());
    }
}

// The rings start 10, 310 and 610 ms after the call. They are children of the screen's root, so
// each is moved to the button's place first; that place is read now, not when the ring starts.
void GameHudUI::playShiningEffectOnButtons(Node& whereToPlay) {
    if (GC::isThisATutorialLevel()) return;
    whereToPlay.setActive(true);
    int delayMs = kFirstCircleMs;
    for (EffectCircleScaleOut* circle : circleEffect) {
        KPXThread::onPostStart(*this, delayMs, [circle, place = whereToPlay.worldPosition()] {
            circle->node().setWorldPosition(place);
            circle->onPlay();
        });
        delayMs += kBetweenCirclesMs;
    }
}

void GameHudUI::stopShiningEffectOnButtons() const {
    for (EffectCircleScaleOut* circle : circleEffect) circle->onReset();
}

// Leaves the rings alone; `stopShiningEffectOnButtons` resets those.
void GameHudUI::stopShineAllEffects() const {
    notifications->stopEffects(*this);
    shineFreeHint->onReset();
    shineNormalHint->onReset();
}

void GameHudUI::shakeBriefcage() {
    namedTween(btnDictionary->node()).shakePosition(kShake, kShakeSeconds);
}

}  // namespace ombrila
