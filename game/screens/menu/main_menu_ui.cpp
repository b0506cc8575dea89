/*
 * Drives the menu panel. Its buttons are wired in onAwake, and onShowUpdate brings the play
 * button's title and the landscape in line with the active level. Play starts the level from the
 * callback of the animated hide, while settings and shop leave the menu in place and run the same
 * update again when they call back.
 */
#include "game/screens/menu/main_menu_ui.h"

#include "engine/draw/graphic.h"
#include "framework/ui/controls/button.h"
#include "game/model/gc.h"
#include "game/screens/background/background.h"
#include "game/screens/daily_reward/daily_reward_ui.h"
#include "game/screens/effects/coin_counter.h"
#include "game/screens/flow/ui_controller.h"
#include "game/screens/journey/journey_ui.h"
#include "game/screens/sounds.h"
#include "game/screens/texts/loc.h"
#include "game/screens/widgets/slides.h"

namespace ombrila {

namespace {

constexpr float kFadeInSeconds = 0.4f;
constexpr float kFadeOutSeconds = 0.3f;
constexpr int kIdleEffect = 0;

}  // namespace

MainMenuUI* MainMenuUI::create() {
    return KPXGuiPanelInterface::create<MainMenuUI>(kName);
}

MainMenuUI& MainMenuUI::noAnimation() {
    disableAnimation();
    if (canvasMainGroup) canvasMainGroup->setAlpha(1);
    return *this;
}

void MainMenuUI::onAwake(KPXData& /*data*/) {
    overrideInAnimation(Animation::FadeIn, kFadeInSeconds);
    overrideOutAnimation(Animation::FadeOut, kFadeOutSeconds);
    btnPlay->addOnClickDelegate(unlessLeaving(&MainMenuUI::onClickPlay));
    btnPlane->addOnClickDelegate(unlessLeaving(&MainMenuUI::onClickJourney));
    btnSettings->addOnClickDelegate(unlessLeaving(&MainMenuUI::onClickSettings));
    btnDailyPuzzle->addOnClickDelegate(unlessLeaving(&MainMenuUI::onClickDailyPuzzle));
    coinCounter->addCounterClickDelegate(unlessLeaving(&MainMenuUI::onClickShop));
    btnDailyPuzzle->hide();
    // The menu draws its own landscape, so the shared background stays down until onClickPlay or
    // onClickDailyPuzzle raises it again.
    BackgroundCtrl::background()->hide();
}

void MainMenuUI::onLocalize() {
    btnDailyPuzzle->setTitle("Daily Challange");
}

void MainMenuUI::onShowUpdate() {
    GC::updateActiveLevelsAsNormalAfterLoad();
    updateButtonPlayLevel();
    btnPlay->onPlayEffectAtPos(kIdleEffect);
    btnDailyPuzzle->onPlayEffectAtPos(kIdleEffect);
}

void MainMenuUI::onShowLateUpdate() {
    GC::updateActiveLevelsAsNormalAfterLoad();
    GC::FS().updateMusic();
    coinCounter->resetCounterValue();
    DailyRewardUI::showRandomRewards({});
}

int MainMenuUI::onAnimation() {
    topButtons->onPlay();
    btnPlay->showWithAnim();
    logoAnim->onPlay();
    return 0;
}

void MainMenuUI::updateButtonPlayLevel() const {
    const int level = GC::activeLevel.level;
    // With 500 levels, level 12 gives the title with " 12" after it, while 0 and 501 give the
    // title without a number.
    const bool isKnown = level > 0 && level <= GameData::getMaxLevels();
    btnPlay->setTitle(isKnown ? Loc::mainmenu_btn_play_level() + " " + std::to_string(level)
                              : Loc::mainmenu_btn_play());
    // Needed even while the background is hidden: MenuLandscape copies its picture from there on
    // each frame.
    BackgroundCtrl::background()->setBackgroundForLevel(level);
}

Action MainMenuUI::unlessLeaving(void (MainMenuUI::*action)()) {
    // The test runs at the tap, not when the button is wired. The journey check matters because
    // onClickJourney keeps the menu up until the journey has finished appearing, and until then
    // its buttons could still start something else.
    return withClick([this, action] {
        if (panelState != KPXPanelState::Closing && !JourneyUI::create()->node().isActive())
            (this->*action)();
    });
}

void MainMenuUI::onClickPlay() {
    // Shown before the fade begins, so that the landscape is already there as the menu turns
    // transparent.
    BackgroundCtrl::background()->show();
    onHideWithAnim([] { UIController::UI().onPlayActiveMap(); });
}

void MainMenuUI::onClickDailyPuzzle() {
    BackgroundCtrl::background()->show();
    onHideWithAnim([] { UIController::UI().onPlayActiveChallengeMap(); });
}

void MainMenuUI::onClickJourney() {
    JourneyUI::create()->onShow().onShowEndAnimationDelegate([] { create()->onHide(); });
}

void MainMenuUI::onClickSettings() {
    UIController::UI().openSettingsUI(whileAlive(*this, [this] { onShowUpdate(); }));
}

void MainMenuUI::onClickShop() {
    UIController::UI().openShopUI(coinCounter, whileAlive(*this, [this] { onShowUpdate(); }));
}

}  // namespace ombrila
