#pragma once

#include "framework/ui/controls/counter.h"

namespace ombrila {

class EffectCircleScaleOut;

/// Shows the player's stars; a tap opens their leaderboard.
class StarCounter final : public KPXCounter {
public:
    EffectCircleScaleOut* effectCircleScaleOut = nullptr;

    /// "999", "1.0K", "12K"
    static std::string shortForm(std::int64_t stars);

    std::int64_t getValue() override;
    void refreshCounter() override;
    void playCircleEffect() const;
    Node* getCoinCounterIconPos() const { return icoImage; }

private:
    void onAwake() override;
};

}  // namespace ombrila
