#pragma once

#include "framework/ui/panels/panel.h"

namespace ombrila {

class AnimMoveToButtons;
class CoinCounter;
class UIAnimBaseScript;
class VelqoButton;
class VelqoButtonV2;

/// The screen between levels: leads to the current level, the journey, the settings and the shop,
/// and offers the daily reward.
class MainMenuUI final : public VelqoPanel {
public:
    static constexpr const char* kName = "MainMenuUI";

    UIAnimBaseScript* logoAnim = nullptr;
    AnimMoveToButtons* topButtons = nullptr;
    VelqoButtonV2* btnPlay = nullptr;
    VelqoButton* btnPlane = nullptr;
    VelqoButton* btnSettings = nullptr;
    /// These two are not offered to the player yet.
    VelqoButton* btnAchievement = nullptr;
    VelqoButtonV2* btnDailyPuzzle = nullptr;
    CoinCounter* coinCounter = nullptr;

    static MainMenuUI* create();
    /// The next show or hide does not fade.
    MainMenuUI& noAnimation();

private:
    void onAwake(KPXData& data) override;
    void onLocalize() override;
    void onShowUpdate() override;
    void onShowLateUpdate() override;
    int onAnimation() override;

    void updateButtonPlayLevel() const;
    /// A button's action, unless the menu is already on its way to a level or the journey.
    Action unlessLeaving(void (MainMenuUI::*action)());
    void onClickPlay();
    void onClickJourney();
    void onClickSettings();
    void onClickShop();
    void onClickDailyPuzzle();
};

}  // namespace ombrila
