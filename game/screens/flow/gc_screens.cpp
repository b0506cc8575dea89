
#include "engine/engine.h"
#include "framework/core/utils/utils.h"
#include "framework/ui/text/localization.h"
#include "game/board/wheel/wheel_manager.h"
#include "game/model/gc.h"
#include "game/screens/achievements/achieve_ui.h"
#include "game/screens/dialogs/dialog_ui.h"
#include "game/screens/dialogs/dialog_utils.h"
#include "game/screens/effects/coin_counter.h"
#include "game/screens/effects/effect_manager.h"
#include "game/screens/flow/freeze_invisible_ui.h"
#include "game/screens/flow/ui_controller.h"
#include "game/screens/hud/hud_ui.h"
#include "game/screens/journey/journey_ui.h"
#include "game/screens/journey/missions_ui.h"
#include "game/screens/launch/launch_ui.h"
#include "game/screens/menu/main_menu_ui.h"
#include "game/screens/shop/shop_ui.h"
#include "game/screens/sounds.h"
#include "game/screens/texts/loc.h"
#include "game/screens/win/win_ui.h"
#include "services/game/analytics.h"
#include "services/game/background_loader.h"

namespace ombrila {

// The members of the game controller that need the screens.

namespace {

/// Whatever was to lift an overlay may never come once the game has been in the background.
void liftOverlays() {
    FreezeInvisibleUI::hide();
    if (KPX::isADSLoadingWaitingScreen()) KPX::stopLoadingScreen();
    KPX::stopFreezeUI();
}

}  // namespace

FactorySound& GC::FS() {
    return FactorySound::FS();
}

void GC::playCoinEffect(CoinCounter* coinCounter, std::int64_t toAdd, Node* startObj, Action endDelegate,
                        bool canShowXCoins) {
    if (coinCounter && toAdd > 0) FreezeInvisibleUI::show();
    const Vec2 start = startObj ? startObj->worldPosition() : Vec2{0, 0};
    GCEffectMgr::playCoinEffect(coinCounter, toAdd, start, std::move(endDelegate), canShowXCoins);
}

CoinCounter* GC::getActiveCounter() {
    const MainMenuUI& menu = *MainMenuUI::create();
    return menu.isActiveAndEnabled() ? menu.coinCounter : GameHudUI::create()->coinCounter;
}

void GC::prepareMainUI() {
    JourneyUI::create();
    MissionsUI::create();
    GameHudUI::create();
    FinishGameUI::create();
    ShopUI::create();
    // It hides the background when it wakes, which must not happen later, in the middle of a level.
    MainMenuUI::create();
}

void GC::justStartGame(bool isFreshStart, int /*sceneId*/) {
    updateProgress();
    KPXUtils::updateTime(1);
    FS().updateMusic();
    UIController::UI().startGame(isFreshStart);
}

void GC::onGameIsInactive(int /*sceneId*/) {
    saveGame();
    liftOverlays();
}

bool GC::onGameIsActive(int /*sceneId*/) {
    liftOverlays();
    return true;
}

void GC::onForceInternetConnection() {
    DialogUtils::showIllustrated("icon_offline", KPXLoc::Get(localize_global_no_internet_connection),
                                 [this](KPXButtonType) { restartGoGame(false); });
}

void GC::onForceNeedGameUpdate(const std::string& linkToStore) {
    DialogUtils::showIllustrated("icon_info", KPXLoc::Get(localize_global_update_your_game),
                                 [this, linkToStore](KPXButtonType) {
                                     engine().device().openLink(linkToStore);
                                     // Or a player back from the store would face a bar that never fills.
                                     onForceNeedGameUpdate(linkToStore);
                                 });
}

void GC::onClickBackButton(KPXGuiPanelInterface* activePanel) {
    if (!activePanel) return;
    (activePanel->getParent() ? activePanel->getParent() : activePanel)->onClose();
}

void GC::showNoInternetDialog() {
    DialogUtils::showNoInternetDialog();
    checkInternetConnection();
}

void GC::showYesNoDialog(const std::string& /*title*/, const std::string& message,
                         std::function<void(bool)> completition) {
    DialogUtils::showDialogYesNo(message, [completition = std::move(completition)](KPXButtonType result) {
        if (completition) completition(result == KPXButtonType::DialogOK);
    });
}

void GC::showDialog(const KPXDialogConfig& dialogConfig) {
    DialogUtils::showDialogFor(dialogConfig);
}

void GC::updateProgress() {
    StartLogoUI::incrementProgress();
}

void GC::onSavingFails() {
    isSavingNoticeUnread = true;
}

void GC::onUpdate() {
    // The message dialog is shared: the notice waits for one that is open, whose opener waits for its
    // answer, and comes back when another took its place before the player closed it.
    if (!isSavingNoticeUnread || !DialogUtils::isMessageDialogFree()) return;
    // Nor does it come over a word that is being spelled, which it would cut short.
    if (const LetterInputManager* wheel = GameHudUI::inputMgr(); wheel && wheel->isFollowingStroke()) return;
    DialogUI::getDialogOK(Loc::global_progress_cannot_be_saved(),
                          ignoringResult(whileAlive(*this, [this] { isSavingNoticeUnread = false; })),
                          KPXLoc::Get("dialogui_btn_ok"))
        .illustrate("icon_warning")
        .onShow();
}

void GC::showMessage(const std::string& text, Action onClosed) {
    DialogUtils::showDialogOK(text, ignoringResult(std::move(onClosed)));
}

void GC::offerCoins(CoinCounter* counter) {
    UIController::UI().openShopUI(counter, {});
}

void GC::showCoinsSpent(CoinCounter& counter, std::int64_t amount) {
    counter.addToCounter(-amount);
}

void GC::showRewardReveal() {
    AchieveUI::onShowWithItems({}).setDelegate({});
}

void GC::fetchMissingBackgrounds() {
    if (GCLoader* loader = GCLoader::get()) loader->checkWhichBackgroundsNeedsToBeDownloaded();
}

void GC::trackTutorial(const std::string& step) {
    if (GCAnalytics* events = analytics()) events->trackTutorial(step);
}

}  // namespace ombrila
