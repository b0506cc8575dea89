
/*
 * Plays the entrance of the win screen and the show of its coins. onAnimation starts the tweens
 * and schedules countUpCoins, which writes a rising number into the label and then hands over to
 * flyCountedCoins. The steps share toAddCoins, which must be set before the entrance and is
 * emptied by the flight.
 */
#include "engine/tween/tweens.h"
#include "framework/core/jobs/thread.h"
#include "framework/ui/controls/button.h"
#include "framework/ui/text/label.h"
#include "game/model/gc.h"
#include "game/screens/effects/highlights.h"
#include "game/screens/shop/ads_button.h"
#include "game/screens/widgets/slides.h"
#include "game/screens/win/win_ui.h"

namespace ombrila {

namespace {

constexpr TweenId kTweenId = 629;
constexpr int kEntryMs = 1200;
constexpr int kCountUpDelayMs = 600;
constexpr float kSecondsPerCoin = 0.04f;
constexpr float kPauseBeforeFlight = 0.02f;
constexpr Vec2 kPlayButtonStart{0, -200};
constexpr Vec2 kPlayButtonRest{0, -9};

Tween& animate(Node& node) {
    return tween(node).id(kTweenId).unscaled();
}

Tween& growIn(Node& node, float fromScale, float seconds) {
    return animate(node.setScale(fromScale)).scaleTo({1, 1}, seconds);
}

}  // namespace

int FinishGameUI::onAnimation() {
    for (AnimMoveToButtons* slide : animationList) slide->onPlay();
    // Ends what is left of an earlier entrance, so that old and new tweens do not pull at the same
    // nodes.
    completeTweens(kTweenId, Callbacks::Run);
    lCurrentScore->setText("");

    growIn(*defaultClaimCoin, 0, 0.6f).ease(Ease::OutBounce);
    growIn(lExcellent->node(), 0, 1).ease(Ease::InOutQuad);
    growIn(lLevelCompleted->node(), 0, 0.8f).delay(0.3f);
    growIn(btnAds->btnWatchAds->node(), 0.3f, 0.6f).delay(1.2f);

    Node& play = btnPlayLevel->node().setLocalPosition(kPlayButtonStart);
    play.opacity = 0;
    // The move ends at 0.5 + 0.8 = 1.3 s and the fade at 0.7 + 0.6 = 1.3 s, so the button comes to
    // rest just as it turns opaque.
    animate(play).moveTo(kPlayButtonRest, 0.8f).delay(0.5f);
    animate(play).fadeTo(1, 0.6f).ease(Ease::Linear).delay(0.7f);

    KPXThread::onPostStart(*this, kCountUpDelayMs, [this] { countUpCoins(); });
    return kEntryMs;
}

int FinishGameUI::onAnimationHide() {
    for (AnimMoveToButtons* slide : animationList) slide->onPlay();
    return 0;
}

void FinishGameUI::countUpCoins() {
    if (toAddCoins <= 0) return;
    // A named tween, because hiding the screen stops those.
    Tween& counting = namedTween(lCurrentScore->node()).unscaled();
    // Three coins show "1 x", "2 x" and "3 x" 0.04 s apart, and take off 0.12 + 0.02 = 0.14 s
    // after the count began.
    for (int coins = 1; coins <= toAddCoins; ++coins) {
        counting.call([this, coins] { lCurrentScore->setText(std::to_string(coins) + " x"); })
            .wait(kSecondsPerCoin);
    }
    counting.wait(kPauseBeforeFlight).onComplete([this] { flyCountedCoins(); });
}

void FinishGameUI::flyCountedCoins() {
    // Emptied before the check below, so that these coins cannot fly later even if the flight is
    // skipped.
    const int coins = std::exchange(toAddCoins, 0);
    // They would land on the next screen, and lift the freeze of its level early.
    if (isLeaving) return;
    GC::playCoinEffect(coinCounter, coins, defaultClaimCoin, {}, false);
    effectShine->onPlay();
}

}  // namespace ombrila
