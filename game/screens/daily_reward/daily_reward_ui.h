#pragma once

#include <vector>

#include "framework/core/save/reward_item.h"
#include "framework/ui/panels/panel.h"

namespace ombrila {

class DailyRewardButton;
class VelqoLabel;

/// The day's gift: the player picks one of several cards, and claims the coins on its face. The
/// close button is the claim button, and appears only once a card was turned.
class DailyRewardUI final : public VelqoPanel {
public:
    static constexpr const char* kName = "DailyRewardUI";

    VelqoLabel* lTitle = nullptr;
    VelqoLabel* lText = nullptr;
    /// No more than there are rewards.
    std::vector<DailyRewardButton*> btnRewards;

    static DailyRewardUI* create();
    /// Offers the gift if one is due. The action, which may be empty, runs after the claim, or at
    /// once when there is nothing to offer.
    static void showRandomRewards(const Action& endDelegate);

    static std::vector<KPXRewardItem::Ptr> getRandomListOfRewards();
    /// The same, shuffled.
    static std::vector<KPXRewardItem::Ptr> randomRewards();

    void playUI() const { onShowButtonsAnimation(); }
    /// A card reports that it was picked, and later its amount.
    void onNotifyFromButton(int btnID, int actionID) override;

private:
    void onAwake(KPXData& data) override;
    void onLocalize() override;

    void prepareUI();
    void onRestartAllButtons();
    void onShowButtonsAnimation() const;
    void onDisableClickingInAllButtons(int btnID) const;
    void onClickClaim();
    void pay();

    int toAddCoins = 0;
};

}  // namespace ombrila
