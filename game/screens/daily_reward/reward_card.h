#pragma once

#include <optional>

#include "framework/core/save/reward_item.h"
#include "framework/ui/list/list_item.h"

namespace ombrila {

class KPXButton;
class KPXLabel;
class Tween;

/// One card of the daily reward. When it is picked it flies to the middle of its parent and turns.
class DailyRewardButton final : public KPXButtonBaseScript {
public:
    /// What it reports when it is picked. Once it has turned it reports its amount.
    static constexpr int kPicked = -1;

    KPXLabel* lText = nullptr;
    Node* objIcon = nullptr;
    /// The card's back.
    Node* objSprite = nullptr;
    /// On its first child, unless the template says otherwise.
    KPXButton* btnInside = nullptr;

    /// Deals it face down at its place, still too small to be seen.
    void attachRewardAndInit(int id, KPXRewardItem::Ptr reward, IButtonToParentNotifier* parent);
    void setClickableState(bool isClickable) const;

    void updateButton(const std::any& /*data*/, int /*position*/) override {}
    void onShowAnimation() override;
    void onHideAnimation() override;
    void onClickedButton() override;

private:
    void onAwake() override;
    Tween& newTween();
    void startGoToCenterAnimation();
    void playAdding();

    KPXRewardItem::Ptr rewardsType;
    std::optional<Vec2> startPosition;
};

}  // namespace ombrila
