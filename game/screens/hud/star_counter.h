#pragma once

#include "framework/ui/controls/counter.h"

namespace ombrila {

class EffectCircleScaleOut;

/// Shows the player's stars; a tap opens their leaderboard.
class StarCounter final : public KPXCounter {
public:
    EffectCircleScaleOut* effectCircleScaleOut = nullptr;

    std::int64_t getValue() override;
    void refreshCounter() override;
    void playCircleEffect() const;
    Node* getCoinCounterIconPos() const { return icoImage; }

private:
    void onAwake() override;
};

}  // namespace ombrila
