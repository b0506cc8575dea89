// What the root asks of the interface as it wakes, starts and changes language or scene.

#include "framework/core/game_settings.h"
#include "framework/core/log/attempt.h"
#include "framework/core/save/savable_game_config.h"
#include "framework/ui/effects/content.h"
#include "framework/ui/panels/launch_panel.h"
#include "framework/ui/panels/overlay_panels.h"
#include "framework/ui/text/font_manager.h"
#include "framework/ui/text/localization.h"

namespace ombrila {

// Null when the root's node has no KPXFontMgr, which is why the uses test it.
void KPX::findFontManager() {
    fontManager = node().get<KPXFontMgr>();
}

void KPX::loadTexts() {
    KPXLocalization::loadLocalization();
}

void KPX::selectFont() {
    if (fontManager) fontManager->refreshFontDataForCurrentLanguage(configGame->language, false);
}

// The texts load first; if that throws, the fonts are not refreshed.
void KPX::applyLanguage(const std::string& language) {
    attempt("The language could not be changed", [&] {
        KPXLocalization::loadLocalization(language);
        if (fontMgr()) fontMgr()->refreshFontDataForCurrentLanguage(language, true);
    });
}

void KPX::showLaunchPanel() {
    if (!startLogoUI) return;
    startLogoUI->node().setActive(true);
    startLogoUI->onShow();
}

// Without a launch panel `next` runs at once, so that start-up goes on. Otherwise it waits for the
// panel's answer, whichever button that was.
void KPX::settleLanguage(Action next) {
    if (!startLogoUI) return next();
    startLogoUI->onGo(*this, KPXGameSettings::isFirstOpen,
                      [next = std::move(next)](KPXButtonType) { next(); });
}

void KPX::hideLaunchLogo() {
    if (startLogoUI) startLogoUI->hideLogo();
}

// Besides hiding the panels, the last call empties the registry, so the next request for a panel
// builds it anew.
void KPX::forgetSceneInterface() {
    if (fontManager) fontManager->clearLabelsForCurrentScene();
    IKPXContent::KillEverything();
    destroyAllIfExist();
}

void KPX::startFreezeUI() {
    KPXFreezeUI::show();
}

void KPX::stopFreezeUI() {
    KPXFreezeUI::hide();
}

void KPX::startLoadingScreen() {
    KPXWaitingUI::show(true);
}

void KPX::stopLoadingScreen() {
    KPXWaitingUI::hide();
}

// Asks about the panel of startLoadingScreen; the one of startFreezeUI is not consulted.
bool KPX::isADSLoadingWaitingScreen() {
    return KPXWaitingUI::isVisible();
}

}  // namespace ombrila
