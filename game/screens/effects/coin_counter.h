#pragma once

#include "framework/ui/controls/counter.h"

namespace ombrila {

class EffectCircleScaleOut;

/// Shows the player's coins, and is where coins fly to.
class CoinCounter final : public KPXCounter {
public:
    EffectCircleScaleOut* effectCircleScaleOut = nullptr;

    std::int64_t getValue() override;
    void refreshCounter() override;

    Node* getCoinCounterIconPos() const { return icoImage; }
    void playCircleEffect();
};

}  // namespace ombrila
