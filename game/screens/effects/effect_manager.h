#pragma once

#include "framework/ui/effects/effect_manager.h"
#include "game/screens/effects/bonus_label.h"

namespace ombrila {

class CoinCounter;

/// The game's effects. It knows their templates from the moment it is added.
class GCEffectMgr final : public KPXEffectMgr {
public:
    /// No more coins than this fly for one reward.
    static constexpr int MAX_COINS = 20;

    static constexpr const char* kStarClaim = "EffectClaimStar";
    static constexpr const char* kFireworks = "FireworksStar";
    static constexpr const char* kBalloonBurst = "EffectGiftReceived";
    static constexpr const char* kBonusLabel = "ShowCoinEffect";
    static constexpr const char* kFlyingCoin = "CoinCollectionEffect";

    /// Positions are in world units.
    static void showStarClaimEffect(Vec2 position);
    static void showGiftEffect();
    static void showBallonExplosion(const Node& balloon);
    /// Returns false, and shows nothing, when that bonus is not to be had in this level. The label
    /// rises from `start`.
    static bool showXBonusCoins(int toAdd, CoinEffectType type, Vec2 start = {0, 0});
    /// Flies coins that the player already has to the counter, then lifts the invisible freeze.
    static void playCoinEffect(CoinCounter* counter, std::int64_t toAdd, Vec2 startPosition, Action endAction,
                               bool showLabel);

private:
    void whenAdded() override;
};

}  // namespace ombrila
