/*
 * Runs the start-up screen: it keeps the status text current, settles the interface language and
 * finally removes itself. `onGo` leads to exactly one of three outcomes: a short delay for a
 * returning player, a language chosen without asking, or a dialog whose result goes to the
 * caller's callback.
 */
#include "framework/ui/panels/launch_panel.h"

#include "framework/core/game_settings.h"
#include "framework/core/jobs/thread.h"
#include "framework/core/save/savable_game_config.h"
#include "framework/core/utils/utils.h"
#include "framework/ui/text/label.h"
#include "framework/ui/text/localization.h"

namespace ombrila {
namespace {

constexpr int kLanguageDialogDelayMs = 100;
constexpr int kReturningPlayerDelayMs = 50;

}  // namespace

void KPXLaunchUI::hide() {
    // Either the root or its launch panel may already be gone, and then there is nothing to
    // dismiss.
    if (KPX* root = KPX::instance(); root && root->startLogoUI) root->startLogoUI->onDismissLogo();
}

void KPXLaunchUI::onAwake(KPXData& /*data*/) {
    setAnimationAsFullScreen();
    KPXGameSettings::KPXStatus.set("");
}

KPXGuiPanelInterface& KPXLaunchUI::onShow() {
    updateStatus();
    KPXGameSettings::KPXStatus.set("");
    return KPXGuiPanelInterface::onShow().bringToFront();
}

void KPXLaunchUI::eachFrame() {
    updateStatus();
    bringToFront();
}

void KPXLaunchUI::updateStatus() {
    KPXGameSettings::KPXStatus.refresh(status);
    if (tvState) tvState->setText(status);
}

void KPXLaunchUI::onGo(KPX& root, bool isFirstOpen, OnClosePanel onChoosedLanguage) {
    updateStatus();
    settleLanguage(root, isFirstOpen, std::move(onChoosedLanguage));
    bringToFront();
}

void KPXLaunchUI::settleLanguage(KPX& root, bool isFirstOpen, OnClosePanel onChoosedLanguage) {
    // Captures a copy, because the delayed call runs after this function has returned.
    const auto goOn = [onChoosedLanguage] { onChoosedLanguage(KPXButtonType::DialogOK); };
    if (!isFirstOpen) {
        KPXThread::onPostStart(kReturningPlayerDelayMs, goOn);
        return;
    }
    if (KPXUtils::isEditor()) return showLanguageDialog(std::move(onChoosedLanguage));

    // The country decides first. The dialog is only for the case where that fails and there is
    // more than one language to choose from.
    if (const std::string code = root.getCountry(); KPXUtils::isLanguageSet(code)) {
        KPX::i("Auto language choose for " + code + " > " + KPX::conf()->language);
    } else if (KPXLocalization::getLangsCount() > 1) {
        return showLanguageDialog(std::move(onChoosedLanguage));
    } else {
        KPX::conf()->updateLanguage(KPXLocalization::ENGLISH);
    }
    // Calls back at once, still inside `onGo`; the other paths answer later from a posted call.
    goOn();
}

void KPXLaunchUI::showLanguageDialog(OnClosePanel callback) {
    // The posted call asks this panel for the dialog, so it is tied to the panel's life.
    KPXThread::onPostStart(kLanguageDialogDelayMs, whileAlive(*this, [this, callback = std::move(callback)] {
                               if (KPXGuiPanelInterface* dialog = getLanguageDialog()) {
                                   dialog->setDelegate(callback).onShow();
                               } else {
                                   // Start-up must not wait for an answer that nobody can give.
                                   callback(KPXButtonType::DialogOK);
                               }
                           }));
}

void KPXLaunchUI::onDismissLogo() {
    // The base class hides the panel when the exit time is over and then makes this call, so the
    // node outlives its animation.
    onHideWithAnim(whileAlive(*this, [this] { destroyUI(); }));
}

}  // namespace ombrila
