#pragma once

#include "framework/ui/list/list_panel.h"
#include "services/ads/reward_listener.h"

namespace ombrila {

class BackgroundDarkScript;
class CoinCounter;
class VelqoAdsButton;
class VelqoLabel;

/// The coin shop. Its list has nothing for sale; above it stands the row that offers a video.
class ShopUI final : public VelqoInfinityGridPanel, public RewardAdsInterface {
public:
    static constexpr const char* kName = "ShopUI";
    /// Of the video's row, from the top of the list.
    static constexpr float kRowTop = 100;
    static constexpr float kRowHeight = 170;

    VelqoAdsButton* btnWatchAds = nullptr;
    VelqoLabel* lAdsCoins = nullptr;
    VelqoLabel* lTitle = nullptr;
    Node* listItemAds = nullptr;
    BackgroundDarkScript* darkScript = nullptr;
    /// Where the coins fly to.
    Handle<CoinCounter> openFromCoinCounter;

    static ShopUI* create();
    KPXGuiPanelInterface& onShow() override;
    ShopUI& setOpenFrom(CoinCounter* counter);
    /// With a gain the coins fly once the shop is out of the way; without, an interstitial may come first.
    void goAndClose(int coinsToAdd);

    int getCount() override { return 0; }
    void onUpdateButton(KPXButtonBaseScript& /*item*/, int /*position*/) override {}
    void onRewardedAdsIsUpdated() override;

private:
    void onAwake(KPXData& data) override;
    void onLocalize() override;
    void onShowUpdate() override;
    void onShowLateUpdate() override { resetPosition(); }
    int onAnimationHide() override;

    void placeAdsRow() const;
    void onClickClose();

    bool wasBoughtSomething = false;
    /// Between the tap on the close button and the closing.
    bool isLeaving = false;
};

}  // namespace ombrila
