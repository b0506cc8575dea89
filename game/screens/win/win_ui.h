#pragma once

#include <vector>

#include "framework/ui/panels/panel.h"
#include "game/model/data/dictionary_model.h"
#include "game/model/state/end_level_data.h"
#include "services/ads/reward_listener.h"

namespace ombrila {

class AnimMoveToButtons;
class CoinCounter;
class EffectShine;
class VelqoAdsButton;
class VelqoButton;
class VelqoLabel;
class VelqoStartStopParticleScript;

/// The win screen: books a won level, pays its coins and leads on to the next.
class FinishGameUI final : public VelqoPanel, public RewardAdsInterface {
public:
    CoinCounter* coinCounter = nullptr;
    /// Rests a little below the middle of its parent.
    VelqoButton* btnPlayLevel = nullptr;
    VelqoButton* btnDictionary = nullptr;
    VelqoAdsButton* btnAds = nullptr;
    VelqoLabel* lExcellent = nullptr;
    VelqoLabel* lLevelCompleted = nullptr;
    VelqoLabel* lCurrentScore = nullptr;
    /// Where the level's coins fly from.
    Node* defaultClaimCoin = nullptr;
    EffectShine* effectShine = nullptr;
    std::vector<AnimMoveToButtons*> animationList;
    VelqoStartStopParticleScript* particleUnlockedNewZone = nullptr;

    static FinishGameUI* create();
    /// Within the tutorial the next level opens at once, and nothing is shown or paid.
    static void onShowWinUI(std::vector<DictionaryPtr> unlockedDictionaryWords);

    /// Runs the action after the interstitial, if one is due.
    void openNextLevelChecking(const Action& finishDelegate) const;
    void allowGoNextOrClose();

    void onLocalize() override;
    void onRewardedAdsIsUpdated() override;

private:
    void onAwake(KPXData& data) override;
    void onShowUpdate() override;

    void prepareView();
    void payAndShow();
    bool areMoreLevelsAvailable() const;

    /// Null when there is nothing to tell.
    Action chooseFollowUp();
    void scheduleFollowUp();
    void claimGift() const;

    /// The action of a button that must wait until the screen has said all it has to say.
    Action whenReady(Action action);
    void onClickNextLevel();
    void onClickClose();
    void onClickDictionary();
    void onVideoEnded(bool success, int coins);

    // win_animation.cpp
    int onAnimation() override;
    int onAnimationHide() override;
    void countUpCoins();
    void flyCountedCoins();

    EndLevelData endLevelData;
    std::vector<DictionaryPtr> unlockedDictionaryWords;
    /// Paid already, but still to be shown flying.
    int toAddCoins = 0;
    bool shouldShowAds = true;
    bool waitForDialogToShow = false;
    bool isLeaving = false;
};

}  // namespace ombrila
