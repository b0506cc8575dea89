/*
 * Leads from a won level to the next one. onShowWinUI books the result in prepareView, then opens
 * the next map at once in the tutorial, or else pays the coins and shows the panel under a freeze.
 * When the show animation ends, scheduleFollowUp picks at most one dialog, and allowGoNextOrClose
 * lifts the freeze. The button actions read endLevelData, so prepareView must have filled it, and
 * they pass through whenReady, which drops clicks while a dialog is due or the screen is being
 * left.
 */
#include "game/screens/win/win_ui.h"

#include "engine/tween/tweens.h"
#include "framework/core/game_settings.h"
#include "framework/core/jobs/thread.h"
#include "framework/core/utils/utils.h"
#include "framework/ui/animation/particle_groups.h"
#include "framework/ui/controls/button.h"
#include "framework/ui/text/label.h"
#include "framework/ui/text/localization.h"
#include "game/model/gc.h"
#include "game/model/rules/daily_stars.h"
#include "game/screens/background/background.h"
#include "game/screens/dialogs/dialog_utils.h"
#include "game/screens/effects/coin_counter.h"
#include "game/screens/effects/highlights.h"
#include "game/screens/flow/freeze_invisible_ui.h"
#include "game/screens/flow/ui_controller.h"
#include "game/screens/menu/main_menu_ui.h"
#include "game/screens/shop/ads_button.h"
#include "game/screens/sounds.h"
#include "services/game/background_loader.h"
#include "services/game/game_ads.h"

namespace ombrila {

namespace {

constexpr int kGiftLevel = 10;
constexpr int kGiftCoins = 50;
constexpr int kFollowUpDelayMs = 500;
constexpr int kRehearsalCoins = 16;

}  // namespace

FinishGameUI* FinishGameUI::create() {
    return KPXGuiPanelInterface::create<FinishGameUI>("FinishGameUI");
}

void FinishGameUI::onAwake(KPXData& /*data*/) {
    setAnimationAsFullScreen();
    overrideInAnimation(Animation::FadeIn, 0.35f);
    overrideOutAnimation(Animation::FadeOut, 0.3f);
    // The freeze set by payAndShow is lifted through this delegate, at once or after the follow-up
    // dialog has been opened.
    onShowEndAnimationDelegate([this] { scheduleFollowUp(); });
    particleUnlockedNewZone->stopParticles();

    btnPlayLevel->addOnClickDelegate(whenReady([this] { onClickNextLevel(); }));
    btnClose->addOnClickDelegate(whenReady([this] { onClickClose(); }));
    btnDictionary->addOnClickDelegate(whenReady([this] { onClickDictionary(); }));
    coinCounter->addCounterClickDelegate(
        whenReady([this] { UIController::UI().openShopUI(coinCounter, [this] { onShowUpdate(); }); }));

    btnAds->setAdId(AdId::Rewards_FinishGameUI);
    btnAds->delegateEndVideo = [this](bool success, int coins) { onVideoEnded(success, coins); };
    if (GameAds* ads = GameAds::get()) ads->addRewardedListener(this);
}

void FinishGameUI::onLocalize() {
    lExcellent->setText(KPXLoc::Get("winui_title"));
    lLevelCompleted->setText(KPXLoc::Get("winui_level_completed"));
}

void FinishGameUI::onShowUpdate() {
    waitForDialogToShow = false;
    btnAds->onRefresh();
    effectShine->onPlay();
}

void FinishGameUI::onRewardedAdsIsUpdated() {
    btnAds->updateButtonAdsStatus();
}

void FinishGameUI::onShowWinUI(std::vector<DictionaryPtr> unlockedDictionaryWords) {
    FinishGameUI& screen = *create();
    // Has to come before the branch, which reads the endLevelData that it fills. The level and its
    // star are therefore booked in the tutorial too.
    screen.prepareView();
    screen.unlockedDictionaryWords = std::move(unlockedDictionaryWords);
    if (screen.endLevelData.isTutorialLvl) {
        UIController::UI().onPlayMap({screen.endLevelData.nextLevelMapId, false}, true);
    } else {
        screen.payAndShow();
    }
}

void FinishGameUI::prepareView() {
    particleUnlockedNewZone->stopParticles();
    // Tweens of an earlier showing, such as a running count, would otherwise work on with the new
    // toAddCoins.
    stopTweens(node(), Reach::WithChildren);
    shouldShowAds = true;
    isLeaving = false;

    // Finishes the level in the game state, so it must run once for a win. The star, the coins,
    // the button title and the background below are taken from its result.
    endLevelData = GC::game()->gameFinishedAndUnlockNewLevel();
    StarUtils::addStarForLevel(endLevelData.activePreviousLevel, GC::game()->mapLanguage);
    // A first win with a score of 25 gives 25 coins. A repeated level gives 0, and so does a
    // negative score, which keeps the payment from taking coins away.
    toAddCoins = endLevelData.isFirstTimeLevelUnlocked ? std::max(endLevelData.scoreToAdd, 0) : 0;
    if (GCLoader* loader = GCLoader::get()) loader->downloadNextZoneBackgrounds();
    GC::save();

    btnAds->node().setActive(!GC::isThisAStartLevel());
    // After the last level there is no next one to play, so the screen is left by the close
    // button.
    btnPlayLevel->node().setActive(areMoreLevelsAvailable());
    btnPlayLevel->setTitle(KPXLoc::Get("winui_play_level") + " " +
                           std::to_string(endLevelData.nextLevelMapId));
    BackgroundCtrl::background()->setBackgroundForLevel(endLevelData.nextLevelMapId);
}

void FinishGameUI::payAndShow() {
    FreezeInvisibleUI::show();
    if (toAddCoins > 0) {
        // Paid and saved before anything is shown, so quitting during the animation costs the
        // player nothing. From here on toAddCoins only tells how many coins are still to fly.
        GC::updateValueForCoins(toAddCoins);
        GC::save();
    }
    onShow();
    // Without the coins that are yet to fly. After the show, since a counter that wakes reads them all.
    coinCounter->setCounterValue(GC::game()->coins - toAddCoins);
}

// With a maximum of 100, level 98 still has a successor (98 < 99) and level 99 has none.
bool FinishGameUI::areMoreLevelsAvailable() const {
    return endLevelData.activePreviousLevel < GameData::getMaxLevels() - 1;
}

// The first case that fits wins, so the order is a ranking: the end of the game, then the gift,
// then the rating. A player who is due both gift and rating sees only the gift after this level.
Action FinishGameUI::chooseFollowUp() {
    const int wonLevel = endLevelData.activePreviousLevel;
    if (!areMoreLevelsAvailable()) {
        return [] { DialogUtils::showIllustrated("trophy", KPXLoc::Get("winui_dialog_won_all_levels"), {}); };
    }
    if (wonLevel == kGiftLevel && (!GC::game()->is300CoinsTaken || KPX::isDeveloperVersion())) {
        // The action keeps a plain pointer to the screen, so it may only be run while the screen
        // lives. scheduleFollowUp sees to that with whileAlive.
        return [this] { DialogUtils::showDialogClaimForWinUI([this](KPXButtonType) { claimGift(); }); };
    }
    if (!KPXGameSettings::isFirstOpen && wonLevel >= GameData::Data_levelToShowRateDialog) {
        return [] { DialogUtils::showRateAppDialog(GC::save); };
    }
    return nullptr;
}

void FinishGameUI::scheduleFollowUp() {
    const Action followUp = chooseFollowUp();
    if (!followUp) return allowGoNextOrClose();
    // Holds the buttons back during the half second before the dialog, even if something else
    // lifts the freeze. The flag falls as soon as the dialog has been opened, not when it is
    // closed.
    waitForDialogToShow = true;
    KPXThread::onPostStart(kFollowUpDelayMs, whileAlive(*this, [this, followUp] {
                               followUp();
                               allowGoNextOrClose();
                           }));
}

void FinishGameUI::allowGoNextOrClose() {
    FreezeInvisibleUI::hide();
    waitForDialogToShow = false;
}

void FinishGameUI::claimGift() const {
    KPX::i("Adding 50 coins and asking for a rate");
    // The flag and the coins are both set before the one save below, so the gift is not stored
    // without the mark that it was taken.
    GC::game()->is300CoinsTaken = true;
    GC::updateValueForCoins(kGiftCoins);
    GC::playCoinEffect(coinCounter, kGiftCoins, nullptr, {}, true);
    GC::save();
}

// Wraps a button action in a test that is made at each click, not when the button is wired. A
// click that comes too early is dropped, not kept for later.
Action FinishGameUI::whenReady(Action action) {
    // The freeze is not enough: a pause, or the landing of the coins, lifts it early.
    return [this, action = withClick(std::move(action))] {
        if (!isWorking() && !waitForDialogToShow && !isLeaving) action();
    };
}

void FinishGameUI::onClickNextLevel() {
    // Set before the ad and the hiding, which take time: a second click is then ignored, and coins
    // still being counted do not take off.
    isLeaving = true;
    // Copied by value, because the callback after the hiding no longer relies on the screen being
    // there.
    const CurrentLevel next{endLevelData.nextLevelMapId, false};
    openNextLevelChecking(whileAlive(
        *this, [this, next] { onHideWithAnim([next] { UIController::UI().onPlayMap(next, true); }); }));
}

// Without an ad service, on a start level or after a rewarded video the delegate runs at once,
// before this method returns. Otherwise it is handed to the interstitial.
void FinishGameUI::openNextLevelChecking(const Action& finishDelegate) const {
    GameAds* ads = GameAds::get();
    if (!ads || GC::isThisAStartLevel() || !shouldShowAds) return finishDelegate();
    ads->showInterstitialAds(AdId::Interstitial_NextLevel, AdsInfo::DAILY_INTERSTITIAL_AFTER_LVL_WINUI,
                             finishDelegate);
}

void FinishGameUI::onClickClose() {
    isLeaving = true;
    onHideWithAnim([] { UIController::UI().openMainMenuUI()->onShow(); });
}

void FinishGameUI::onClickDictionary() {
    // In the editor the button replays the entrance with 16 coins for show; they do not go through
    // updateValueForCoins as won coins do.
    if (KPXUtils::isEditor()) {
        toAddCoins = kRehearsalCoins;
        onAnimation();
        return;
    }
    UIController::UI().openDictionaryUI(unlockedDictionaryWords, GC::save);
}

void FinishGameUI::onVideoEnded(bool success, int coins) {
    // A video that failed leaves shouldShowAds as it was, so the interstitial before the next
    // level stays due.
    if (!success) return;
    KPXUtils::updateTime(1);
    shouldShowAds = false;
    // The effect touches the UI, so it is passed to the main thread, and it is dropped if the
    // screen is gone by then.
    runOnMain(
        whileAlive(*this, [this, coins] { GC::playCoinEffect(coinCounter, coins, nullptr, {}, true); }));
}

}  // namespace ombrila
