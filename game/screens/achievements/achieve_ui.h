#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "framework/ui/panels/panel.h"
#include "game/model/rules/rewards.h"

namespace ombrila {

class AchieveBtnScript;
class GridLayout;
class VelqoButton;
class VelqoLabel;
class VelqoStartStopParticleScript;

/// Reveals rewards, which fly one by one into their slots under confetti. Granting them is the
/// caller's business.
class AchieveUI final : public VelqoPanel {
public:
    static constexpr const char* kName = "AchieveUI";
    /// The number of slots, once a panel has woken.
    static inline int CountOfGridItems = 6;

    Node* objThankYouForSupport = nullptr;
    VelqoStartStopParticleScript* particleConfeti = nullptr;
    VelqoButton* btnClaimAll = nullptr;
    VelqoButton* btnMakeFaster = nullptr;
    VelqoLabel* lCustomText = nullptr;
    GridLayout* gridLayout = nullptr;
    Template oneAchieveItem;
    Node* startPosition = nullptr;
    std::vector<Node*> objectPositionsList;

    static AchieveUI* create();
    static AchieveUI* get() { return create(); }
    /// Rewards for which there is no slot are not shown. Nothing moves before `play`.
    static AchieveUI& onShowWithItems(GameRewardItem::List list);
    static AchieveUI& onShowWithItem(std::shared_ptr<GameRewardItem> item);

    AchieveUI& showThankYouText();
    AchieveUI& showCustomTitleText(const std::string& text);
    AchieveUI& play();
    bool onHide() override;

private:
    void onAwake(KPXData& data) override;

    void prepareView();
    void createButton(AchieveBtnScript& view, int position);
    void onStartShowPanel();
    void startPlayingItemsAnimations() { revealFrom(0); }
    void revealFrom(int position);
    void animateObject(int position);
    void completeBtnFunc();
    void onSaveAndHide() { onClose(); }
    void onClickMakeItFaster();

    std::vector<AchieveBtnScript*> gridItemsList;
    GameRewardItem::List itemsToShow;
    AchieveBtnScript* currentAnimButton = nullptr;
};

}  // namespace ombrila
