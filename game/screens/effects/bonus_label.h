#pragma once

#include "framework/ui/effects/content.h"

namespace ombrila {

class VelqoLabel;

/// The two streak bonuses, each paid once in a level, and any other coins.
enum class CoinEffectType { CoinSmall = 0, CoinBig = 1, CoinCustom = 2 };

/// A "+25" that rises from the middle of the screen and fades.
class EffectBonusCoins final : public KPXEffect {
public:
    VelqoLabel* lCustomBonus = nullptr;
    int coinsToAdd = 25;

    static bool canShowForCurrentLevel(CoinEffectType type);
    static void setAsShownFor(CoinEffectType type);

private:
    void onInit() override;
    void onLaunch() override { showBonusFor(coinsToAdd); }
    void showBonusFor(int toAdd);
};

}  // namespace ombrila
