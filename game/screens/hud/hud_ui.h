#pragma once

#include <string>
#include <vector>

#include "framework/core/jobs/thread.h"
#include "framework/ui/panels/panel.h"
#include "game/board/board_host.h"
#include "game/model/data/level_model.h"
#include "services/ads/reward_listener.h"

namespace ombrila {

class AnimFadeObject;
class AnimHideTopButtons;
class AnimationButtonsBase;
class BalloonController;
class CoinCounter;
class CollectMessageSuccessScript;
class EffectCircleScaleOut;
class EffectShine;
class FreeAdsButtonCheckerScript;
class GameHeightRatio;
class GameMapScript;
class HandTapScript;
class LetterInputManager;
class NotificationDictionaryButtonScript;
class PaidFreeButtonScript;
class StarCounter;
class UpdateParentVisibilityPerLevel;
class VelqoButton;
class VelqoStartStopParticleScript;
class WarningMessageScript;
enum class AdId;
enum class AdsInfo;

/// How a revealed letter is paid for.
enum class HintUnlockType { tutorial = 0, adsFree = 1, userFree = 2, paid = 3 };

/// The level screen: the board, the buttons around it, and all that is shown in front of it. It is
/// made once, and takes the grid, the wheel and the balloon through each level.
class GameHudUI final : public VelqoPanel, public RewardAdsInterface, public BoardHost {
public:
    static constexpr const char* kName = "GamesUI";
    /// In place of a cell: the grid picks one.
    static constexpr int kAnyCell = -1;

    GameMapScript* gameMapMgr = nullptr;
    LetterInputManager* letterInputMgr = nullptr;
    BalloonController* balloonCtrl = nullptr;

    VelqoButton* btnRandomHintFree = nullptr;
    VelqoButton* btnRandomHintPaid = nullptr;
    /// Holds both letter buttons, of which one is shown at a time.
    Node* letterHintSlot = nullptr;
    VelqoButton* btnAds = nullptr;
    VelqoButton* btnDictionary = nullptr;
    VelqoButton* btnShop = nullptr;
    VelqoButton* btnRandomize = nullptr;
    /// Never shown.
    VelqoButton* btnUnlockWord = nullptr;
    CoinCounter* coinCounter = nullptr;
    StarCounter* starCounter = nullptr;
    std::vector<UpdateParentVisibilityPerLevel*> btnToCheckForLevelsStart;

    NotificationDictionaryButtonScript* notifications = nullptr;
    CollectMessageSuccessScript* praise = nullptr;
    WarningMessageScript* warningScript = nullptr;
    HandTapScript* tutorialHandScript = nullptr;
    VelqoStartStopParticleScript* winMissionParticle = nullptr;
    std::vector<EffectCircleScaleOut*> circleEffect;
    EffectShine* shineFreeHint = nullptr;
    EffectShine* shineNormalHint = nullptr;

    std::vector<AnimationButtonsBase*> animButtonList;
    UIAnimBaseScript* topButtonsAnim = nullptr;
    AnimHideTopButtons* topButtonsHideAnim = nullptr;

    static GameHudUI* create();
    /// Both are null until the screen is made.
    static GameMapScript* mapMgr() { return _gameUI ? _gameUI->map() : nullptr; }
    static LetterInputManager* inputMgr() { return _gameUI ? _gameUI->input() : nullptr; }
    GameMapScript* map() const { return gameMapMgr; }
    LetterInputManager* input() const { return letterInputMgr; }

    // Into a level and out of it (hud_ui.cpp).

    /// Call it right after `onShow`. Without a level it leads to the menu.
    void goWithLevel(const LevelPtr& activeLvl);
    /// Takes the input lock, plays the exit, hides the screen and then calls back.
    void playHideGameAnim(bool isGameWon, Action endDel) override;
    /// Returns the milliseconds that the board takes to leave.
    int goFinish(bool isGameWon);
    void reupdateAllForDifferentRatio() const;
    void playWinMissionParticle() override;
    void stopWinParticle() const;

    // The buttons (hud_buttons.cpp).

    bool dontAllowForClick() override;
    void refreshUIButtons(bool allowAnimation) override;
    void checkDictionaryButton(bool allowNotification) const;
    static int getNumberOfDictionaryItems();
    /// A moment later, brings the video button and the video cells up to date.
    void updateAdsButtons();
    void onRewardedAdsIsUpdated() override { updateAdsButtons(); }
    KPXCounter* getCounterWithID(int id) override;
    void onClickClose();
    void onClickShop();
    void onClickDictionary();
    /// The shuffle.
    void onClickRefreshTouchablePanel();

    // Letters (hud_hints.cpp).

    void onClickRandomHint();
    void onClickAdsFreeHint();
    /// Takes the payment, flies a letter from a world position into its cell, and saves. False when
    /// nothing was revealed, and then nothing was paid.
    bool showRandomHint(HintUnlockType type, Vec2 start, int buttonID);
    /// The gift of the second level.
    void autoUnlockLetterAt1x1() override;

    // Videos (hud_videos.cpp).

    void showFreeHintRewardAds();
    bool askForAdsDefinitionHint(int ID, Action delegateDialogClosed) override;
    void _showAdsHintRewardAds(const Node& hintStartObj, int buttonID);
    void onClickBalloon();
    void _showAdsForBalloon(int coins);

    // Drawing the eye to a button (hud_shine.cpp).

    /// Points at a hint after several wrong words in a row.
    void showHelpShineEffect() override;
    void playShiningEffectOnButtons(Node& whereToPlay);
    void stopShiningEffectOnButtons() const;
    void stopShineAllEffects() const;
    void shakeBriefcage() override;

    // What the board asks of the other screens, the sounds and the effects (hud_board_host.cpp).

    float circleHeight() const override;
    void showWarning(const std::string& text) override;
    void restartPraise() override;
    void extendStreak(int letterCount) override;
    void clearStreak() override;
    void praiseStreak() override;
    void hidePraise() override;
    void openWinScreen(DictionaryList foundWords) override;
    void openDefinitions(DictionaryList entries) override;
    void openDefinitionHint(const HintWordHelper& hint, bool isBought, Action onClosed) override;
    void showButtonsTutorial(Action onClosed) override;
    void showDefinitionsTutorial(Action onClosed) override;
    void closeAllTutorialDialogs() override;
    bool showTutorialHand() override;
    void hideTutorialHand() override;
    void playClickButton() override;
    void playSelectedLetter(int strokeLength) override;
    void playUnselectedLetter(int strokeLength) override;
    void playFoundANewWord(int letterCount, bool isBonusWord) override;
    void playWrongWord() override;
    void playWonLevel() override;
    void showStarClaimed(Vec2 position, int coins) override;
    UIAnimBaseScript* addShine(Node& face) override;
    UIAnimBaseScript* addRing(Node& parent, float diameter) override;

    // The screen has no share buttons to close, and no short cuts to a win.
    void closeShareButtons() override {}
    void onClickCloseHideShare() {}
    void autoWinAndGoPrev() {}
    void autoWinAndGoNext() {}
    void forceShowWinAndGoNext() {}
    /// A routine that only waits.
    static RoutineStep timeoutForClosing(float toDelay);
    /// Only in the editor.
    void editorPlayBalloon() const;

private:
    void onAwake(KPXData& data) override;
    void onShowUpdate() override;
    void onShowLateUpdate() override;
    int onAnimation() override;
    int onAnimationHide() override;

    void bindButtons();
    void startLevel(int levelId);
    void leaveForMenu();
    bool payForLetter(HintUnlockType type) const;
    void flyLetterInto(int cell, Vec2 start) const;
    /// One video at a time: a call during another is ignored. `end` is told whether it was watched.
    void playVideo(AdId placement, AdsInfo cap, int coins, std::function<void(bool)> end);

    static inline Handle<GameHudUI> _gameUI;

    GameHeightRatio* gameHeightRatio = nullptr;
    PaidFreeButtonScript* paidFreeButtonScript = nullptr;
    FreeAdsButtonCheckerScript* freeHintScritpt = nullptr;
    AnimFadeObject* animRandomiseBtn = nullptr;
    bool isWaitingForEndAds = false;
    /// A hint's letter has just taken off.
    bool waitingForEndBuyingHint = false;
    /// The wait for the board's exit, while that plays.
    KPXThread::Ptr leaving;
};

}  // namespace ombrila
