/*
 * Starts the game's one-shot effects and runs the coin reward, in which up to MAX_COINS coins fly
 * to a counter. The coins of a reward share one CoinFlight, which land() updates at each arrival.
 * The last arrival posts finish(), which lifts the freeze, runs the caller's action and resets the
 * counter. A reward with nothing to fly goes straight to finish().
 */
#include "game/screens/effects/effect_manager.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "framework/core/kpx.h"
#include "game/screens/effects/coin_counter.h"
#include "game/screens/effects/flying_effects.h"
#include "game/screens/effects/particle_effect.h"
#include "game/screens/flow/freeze_invisible_ui.h"
#include "game/screens/sounds.h"

namespace ombrila {

namespace {

constexpr Vec2 kBalloonMiddle{0, 30};
constexpr float kIconPunch = 0.2f;
constexpr float kIconPunchSeconds = 0.4f;
constexpr int kCoinsThatRing = 2;
constexpr int kCoinsPerSound = 3;

/// What the coins of one reward share.
struct CoinFlight {
    Handle<CoinCounter> counter;
    std::int64_t startValue = 0;
    std::int64_t perCoin = 1;
    int toShow = 0;
    int arrived = 0;
    Action endAction;

    // Reads `arrived` as the index of this coin, counted from 0: coins 0 and 1 ring, and coins 0,
    // 3, 6 and so on make a sound.
    void showArrival() const {
        counter->playEffectPunch(kIconPunch, kIconPunch, kIconPunchSeconds);
        if (arrived < kCoinsThatRing) counter->playCircleEffect();
        if (arrived % kCoinsPerSound == 0) FactorySound::FS().playCoins(toShow);
        counter->setCounterValue(startValue + (arrived + 1) * perCoin);
    }

    void finish() const {
        // First, so that the action may begin a freeze of its own, and cannot leave this one up.
        FreezeInvisibleUI::hide();
        if (endAction) endAction();
        // The action may have removed the counter, so the handle is tested only now.
        if (counter) counter->resetCounterValue();
    }
};

// Counts the coin even when the counter is gone, or the reward would never end. The increment
// comes after showArrival(), which needs the old count.
void land(const std::shared_ptr<CoinFlight>& flight) {
    if (flight->counter) flight->showArrival();
    if (++flight->arrived == flight->toShow) KPX::runOnMain([flight] { flight->finish(); });
}

}  // namespace

void GCEffectMgr::showStarClaimEffect(Vec2 position) {
    if (auto* effect = Emit<VelqoParticleEffect>(kStarClaim, position)) effect->Play();
}

void GCEffectMgr::showGiftEffect() {
    if (auto* effect = Emit<VelqoParticleEffect>(kFireworks)) effect->Play();
}

void GCEffectMgr::showBallonExplosion(const Node& balloon) {
    auto* effect = Emit<VelqoParticleEffect>(kBalloonBurst, balloon.worldPosition());
    if (!effect) return;
    // This shift is in the local units of the effect's parent, while the balloon's position is in
    // world units.
    effect->node().setLocalPosition(effect->node().localPosition() + kBalloonMiddle);
    effect->Play();
}

bool GCEffectMgr::showXBonusCoins(int toAdd, CoinEffectType type, Vec2 start) {
    if (!EffectBonusCoins::canShowForCurrentLevel(type)) return false;
    if (auto* label = Emit<EffectBonusCoins>(kBonusLabel, start)) {
        label->coinsToAdd = toAdd;
        label->Play();
    }
    EffectBonusCoins::setAsShownFor(type);
    return true;
}

void GCEffectMgr::playCoinEffect(CoinCounter* counter, std::int64_t toAdd, Vec2 startPosition,
                                 Action endAction, bool showLabel) {
    const auto flight = std::make_shared<CoinFlight>();
    flight->endAction = std::move(endAction);
    if (!counter || toAdd <= 0) return flight->finish();

    flight->counter = counter;
    flight->toShow = static_cast<int>(std::min<std::int64_t>(toAdd, MAX_COINS));
    // The division drops the remainder: 50 coins fly as 20 worth 2 each, so the landings add 40
    // and the reset in finish() follows.
    flight->perCoin = toAdd / flight->toShow;
    // The counter's value includes the reward already: at 130 with 50 to add, the display goes
    // back to 80 and climbs from there.
    flight->startValue = counter->getValue() - toAdd;
    counter->setCounterValue(flight->startValue);

    for (int index = 0; index < flight->toShow; ++index) {
        auto* coin = Emit<VelqoCollectionEffect>(kFlyingCoin, startPosition);
        // A coin that cannot be made counts as landed, or `arrived` would never reach `toShow` and
        // the freeze would stay.
        if (!coin) {
            land(flight);
            continue;
        }
        // The node and not its place: the counter may still be sliding in with its screen.
        coin->SetTarget(*counter->getCoinCounterIconPos());
        coin->onReach = [flight] { land(flight); };
        coin->Play();
    }
    if (showLabel) showXBonusCoins(static_cast<int>(toAdd), CoinEffectType::CoinCustom);
}

}  // namespace ombrila
