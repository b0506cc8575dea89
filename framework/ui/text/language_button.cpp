/*
 * Makes its language the game's when pressed, and then reports it to the owner. createAsLang
 * supplies both the language and the callback, and updateButton shows the language's name.
 */
#include "framework/ui/text/language_button.h"

#include "framework/core/kpx.h"
#include "framework/core/save/savable_game_config.h"
#include "framework/ui/controls/button.h"
#include "framework/ui/text/label.h"

namespace ombrila {

void KPXButtonLanguageScript::onAwake() {
    KPXButton::addClickIfExist(node().get<KPXButton>(), [this] { onChangeLanguage(); });
}

void KPXButtonLanguageScript::createAsLang(std::string langId, int position,
                                           OnChoosedNewLanguage notifyDelegate) {
    // Stored before initAs, so that an update of the button from there on reads the new language.
    languageID = std::move(langId);
    parentLang = std::move(notifyDelegate);
    initAs({}, position, nullptr);
}

void KPXButtonLanguageScript::updateButton(const std::any& /*data*/, int /*position*/) {
    if (tvText) tvText->setText(KPXLocalization::getLanguageName(languageID));
}

void KPXButtonLanguageScript::onChangeLanguage() {
    KPX::conf()->updateLanguage(languageID);
    // The callback runs from a copy, which stays intact even if parentLang is replaced meanwhile.
    // Without a callback only the language changes.
    if (const OnChoosedNewLanguage report = parentLang) report(languageID);
}

}  // namespace ombrila
