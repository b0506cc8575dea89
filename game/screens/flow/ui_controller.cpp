/*
 * Moves the player between the game's screens. Both kinds of start post their first screen with a
 * short delay. The tutorial, the active level and the active challenge all end in onPlayMap, which
 * loads or starts the map, hides the screens that could cover it and hands the level to the HUD.
 * The shop, the dictionary, the settings and the win screen are opened after a save, so that
 * progress is stored before the player leaves the level.
 */
#include "game/screens/flow/ui_controller.h"

#include "framework/core/jobs/thread.h"
#include "framework/core/utils/utils.h"
#include "game/model/gc.h"
#include "game/model/rules/game_utils.h"
#include "game/screens/background/background.h"
#include "game/screens/daily_reward/daily_reward_ui.h"
#include "game/screens/dialogs/dialog_utils.h"
#include "game/screens/dictionary/dictionary_ui.h"
#include "game/screens/hud/hud_ui.h"
#include "game/screens/journey/journey_ui.h"
#include "game/screens/journey/missions_ui.h"
#include "game/screens/menu/main_menu_ui.h"
#include "game/screens/settings/settings_ui.h"
#include "game/screens/shop/shop_ui.h"
#include "game/screens/win/win_ui.h"
#include "services/game/analytics.h"

namespace ombrila {

namespace {

constexpr CurrentLevel kFirstLevel{1, false};
constexpr int kFirstChallengeLevel = 1000;
/// Lets the hiding of all panels, which a fresh start posts, come first.
constexpr int kFirstScreenDelayMs = 10;

// Only the level, win, journey and missions screens count here; an open shop, dictionary or
// settings panel doesn't hold the menu back.
bool isAnotherScreenUp() {
    return GameHudUI::create()->node().isActive() || FinishGameUI::create()->node().isActive() ||
           JourneyUI::create()->node().isActive() || MissionsUI::create()->node().isActive();
}

void showMenuForNewSession(MainMenuUI& menu) {
    // A menu shown behind the screen that the player left would shine through a level, catch its
    // taps and change its picture. It waits for its turn, and only the day's reward comes now.
    if (isAnotherScreenUp() || menu.isWorking()) return DailyRewardUI::showRandomRewards({});
    // A menu offers that reward as it comes into view, so one that is up already must come again.
    menu.onHide();
    // Has to come before onShowAsBack, which is what brings the menu into view.
    menu.noAnimation();
    menu.onShowAsBack();
}

}  // namespace

void UIController::justStartGameFirst() {
    KPXThread::onPostStart(kFirstScreenDelayMs, [this] { openTutorialUI(); });
}

void UIController::justStartGameNormal(bool /*isFreshStart*/) {
    // The menu is looked up inside the posted job, so which screens are up is judged when the
    // delay is over, not when the start was asked for.
    KPXThread::onPostStart(kFirstScreenDelayMs, [this] { showMenuForNewSession(*openMainMenuUI()); });
}

void UIController::onPlayMap(CurrentLevel newLevel, bool restartLevel) {
    // Comes before any change, so an unknown level leaves the current screen and map as they were.
    if (!GameData::getLevel(newLevel)) return;
    KPX::i("PLAY LEVEL: " + std::to_string(newLevel.level));
    if (restartLevel) KPXAnalytics::trackIfPresent("start level");

    // Only the level that its record holds; another record would be taken for it.
    const bool continues = !restartLevel && newLevel.level >= LevelModel::kFirstAfterTutorial &&
                           GC::getActiveLevel() && GC::activeLevel.level == newLevel.level &&
                           GC::game()->getActiveMap().level == newLevel.level;
    // With level 12 active and also in the saved map, a call for 12 without a restart loads that
    // map, provided 12 isn't below kFirstAfterTutorial. A call for 13, or for 12 with a restart,
    // starts a new one.
    const LevelPtr level = continues ? GC::game()->loadAMap(newLevel) : GC::game()->startANewMap(newLevel);

    BackgroundCtrl::background()->show();
    BackgroundCtrl::background()->setBackgroundForLevel(newLevel.level);
    MissionsUI::create()->onHide();
    JourneyUI::create()->onHide();
    ShopUI::create()->onHide();
    GUtils::clearLevelTempValues();

    KPXUtils::updateTime(1);
    GameHudUI& hud = *GameHudUI::create();
    hud.onShow();
    hud.goWithLevel(level);
}

void UIController::onPlayActiveMap() {
    // Has to run before the active level is read in the next line. The restart flag is false, so a
    // matching map is continued and not begun again.
    GC::updateActiveLevelsAsNormalAfterLoad();
    onPlayMap(GC::getActiveLevel() ? CurrentLevel{GC::activeLevel.level, false} : kFirstLevel, false);
}

void UIController::onPlayActiveChallengeMap() {
    GC::updateActiveLevelsAsChallenge();
    // Without an active challenge a random number is drawn, from kFirstChallengeLevel up to the
    // bounds of the level data. If no level has that number, onPlayMap returns without doing
    // anything.
    const int id = GC::getActiveLevel() ? GC::activeLevel.level
                                        : KPXUtils::random(kFirstChallengeLevel, GameData::getMaxLevels());
    onPlayMap({id, true}, false);
}

void UIController::openTutorialUI() {
    onPlayMap(kFirstLevel, true);
}

void UIController::onStartNewLevelForSave(CurrentLevel level) {
    // Only the model changes: no screen is shown or hidden, and the level that startANewMap
    // returns isn't used.
    GC::game()->startANewMap(level);
}

void UIController::openWinGameUI(std::vector<DictionaryPtr> unlockedDictionaryWords) {
    GC::save();
    KPXUtils::updateTime(1);
    FinishGameUI::onShowWinUI(std::move(unlockedDictionaryWords));
}

MainMenuUI* UIController::openMainMenuUI() {
    KPXUtils::updateTime(1);
    return MainMenuUI::create();
}

void UIController::openShopUI(CoinCounter* coinCounter, Action onCloseDelegate) {
    GC::save();
    KPXAnalytics::trackIfPresent("open_shop");
    ShopUI& shop = *ShopUI::create();
    // The counter and the callback are handed over before onShow, so the shop has both by the time
    // it appears.
    shop.setOpenFrom(coinCounter);
    shop.setDelegate(ignoringResult(std::move(onCloseDelegate))).onShow();
}

void UIController::openDictionaryUI(std::vector<DictionaryPtr> listOfItems, Action onCloseDelegate) {
    GC::save();
    DictionaryUI& viewer = *DictionaryUI::create();
    viewer.setDelegate(ignoringResult(std::move(onCloseDelegate)));
    viewer.onShowWithDict(std::move(listOfItems));
}

void UIController::openSettingsUI(Action onCloseDelegate) {
    GC::save();
    // The game is saved once more on closing, whichever button did it, so that what was changed in
    // the settings is stored before the caller's callback runs. An empty callback is skipped.
    const auto saveAndReport = [onClose = std::move(onCloseDelegate)](KPXButtonType) {
        GC::save();
        if (onClose) onClose();
    };
    SettingsUI::create()->setDelegate(saveAndReport).onShow();
}

}  // namespace ombrila
