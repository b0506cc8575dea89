/*
 * Runs the settings panel, whose main path is a change of word language. chooseWordLanguage stores
 * the choice in GC::game()->mapLanguage, the interface is frozen while the levels reload, and
 * onWordsLoaded then saves, hides the panel and hands over to returnToMenu, which lifts the
 * freeze. The language buttons merely mirror mapLanguage. The remaining handlers open a dialog, an
 * email or a page of the website.
 */
#include "game/screens/settings/settings_ui.h"

#include "engine/engine.h"
#include "framework/ui/controls/button.h"
#include "framework/ui/controls/toggle.h"
#include "framework/ui/text/label.h"
#include "game/model/gc.h"
#include "game/model/loading/data_loader.h"
#include "game/screens/dialogs/language_dialog.h"
#include "game/screens/journey/journey_ui.h"
#include "game/screens/journey/missions_ui.h"
#include "game/screens/menu/main_menu_ui.h"
#include "game/screens/sounds.h"
#include "game/screens/texts/loc.h"

namespace ombrila {

namespace {

constexpr float kFadeInSeconds = 0.35f;
constexpr float kFadeOutSeconds = 0.1f;

// The path is appended as it stands, so callers pass it with its leading slash.
void openPage(const char* path) {
    engine().device().openLink(engine().settings().text("website") + path);
}

void returnToMenu() {
    KPX::hideIfExist(JourneyUI::kName);
    KPX::hideIfExist(MissionsUI::kName);
    MainMenuUI& menu = *MainMenuUI::create();
    // A menu that is still fading in would ignore the show, and go on naming the old language's level.
    if (menu.isWorking()) menu.onHide();
    menu.onShow();
    // Ends the freeze begun in chooseAndLoadNewLanguageWords, so both ways out of onWordsLoaded
    // have to lead here.
    KPX::stopFreezeUI();
}

}  // namespace

SettingsUI* SettingsUI::create() {
    return KPXGuiPanelInterface::create<SettingsUI>(kName);
}

void SettingsUI::onAwake(KPXData& /*data*/) {
    overrideInAnimation(Animation::FadeIn, kFadeInSeconds);
    overrideOutAnimation(Animation::FadeOut, kFadeOutSeconds);
    KPXButton::addClickIfExist(btnClose, withClick([this] { onClickClose(); }));
    KPXButton::addClickIfExist(btnLanguages, withClick([this] { onClickedLanguages(); }));
    KPXButton::addClickIfExist(btnPrivacyPolicy, withClick(onClickedPrivacyPolicy));
    KPXButton::addClickIfExist(btnFeedback, withClick(onClickedFeedback));
    KPXButton::addClickIfExist(btnRateGame, withClick(onClickedRateGame));
    KPXButton::addClickIfExist(btnAboutUs, withClick(onClickedAbout));
    // Must run before the selection below, which finds the button to mark by the btnID assigned
    // here.
    addActionsToWordButtons();
    selectActiveWordLanguage();
}

void SettingsUI::onLocalize() {
    btnLanguages->setTitle(Loc::settingsui_btn_lang());
    btnPrivacyPolicy->setTitle(Loc::settingsui_btn_privacy_policy());
    btnFeedback->setTitle(Loc::settingsui_btn_contact_us());
    btnAboutUs->setTitle(Loc::settingsui_btn_about_us());
    // Follows the four titles, as the size they share depends on their texts.
    KPXLabel::shareFittingSize({btnLanguages->txtButton, btnPrivacyPolicy->txtButton, btnFeedback->txtButton,
                                btnAboutUs->txtButton});
    lTitle->setText(Loc::settingsui_title());
    lSubTitle->setText(Loc::settingsui_word_languages());
    lSwitchMusic->setText(Loc::settingsui_music());
    lSwitchSound->setText(Loc::settingsui_sound());
    lSwitchGameCenter->setText(Loc::settingsui_game_center());
    lSwitchNotification->setText(Loc::settingsui_notifications());
    lHapticFeedback->setText(Loc::settingsui_haptic_feedback());
}

void SettingsUI::onShowUpdate() {
    KPX::checkInternetConnection();
}

void SettingsUI::addActionsToWordButtons() {
    for (int pos = 0; pos < std::ssize(toogleWordLangButtons); ++pos) {
        toogleWordLangButtons[pos]->btnID = pos;
        toogleWordLangButtons[pos]->delegateOnChangeAction = [this](int id) { chooseWordLanguage(id); };
    }
}

// If mapLanguage is none of the offered languages, the buttons keep the state they have.
void SettingsUI::selectActiveWordLanguage() const {
    for (int pos = 0; pos < std::ssize(activeLanguages); ++pos) {
        if (GC::game()->mapLanguage == activeLanguages[pos]) selectToogleBtn(pos);
    }
}

void SettingsUI::selectToogleBtn(int pos) const {
    for (VelqoToogleButtonScript* choice : toogleWordLangButtons) {
        // Position 1 turns French on and the other two off. With a notification, each change could
        // call chooseWordLanguage again and start another reload.
        choice->updateButtonStateWithoutNotify(choice->btnID == pos);
    }
}

void SettingsUI::chooseWordLanguage(int pos) {
    // During closing a tap changes no language; the marks go back to the one in use.
    if (panelState == KPXPanelState::Closing) return selectActiveWordLanguage();
    selectToogleBtn(pos);
    // Set before the reload, which is given no language and works for the current one. at() throws
    // on an id outside the list.
    GC::game()->mapLanguage = activeLanguages.at(pos);
    chooseAndLoadNewLanguageWords();
}

void SettingsUI::chooseAndLoadNewLanguageWords() {
    KPX::startFreezeUI();
    KPX::i("Loading language for " + GC::game()->mapLanguage);
    JSONUtils::reloadLevelsForCurrentLanguage(whileAlive(*this, [this] { onWordsLoaded(); }));
}

void SettingsUI::onWordsLoaded() {
    // Done before the save, so that what is saved already has the active level in the new
    // language.
    GC::game()->reloadActiveLvlAfterChangingLanguage();
    GC::save();
    // When the animated hide is accepted, returnToMenu runs as its callback; returning here keeps
    // it from running twice.
    if (onHideWithAnim(returnToMenu)) return;
    // Still opening, so there is no animated hide; the freeze must be lifted all the same.
    onHide();
    returnToMenu();
}

void SettingsUI::onClickClose() {
    GC::save();
    onClose();
}

void SettingsUI::onClickedLanguages() {
    if (panelState == KPXPanelState::Closing) return;
    LanguageDialog::getLanguageDialog(true)
        ->setDelegate(whileAlive(*this, [this](KPXButtonType /*result*/) { onShowUpdate(); }))
        .onShow();
}

void SettingsUI::onClickedFeedback() {
    // The support page is the fallback for when the email cannot be opened.
    if (!KPX::sendContactUsEmail("Feedback - Ombrila", KPX::feedbackEmail())) openPage("/support/");
}

void SettingsUI::onClickedAbout() {
    openPage("/about-us/");
}

void SettingsUI::onClickedPrivacyPolicy() {
    openPage("/privacy-policy/");
}

void SettingsUI::onClickedOpenDevPanel() {
    GC::FS().playClickButton();
}

}  // namespace ombrila
