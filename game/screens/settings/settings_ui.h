/*
 * Declares the settings panel as a set of public pointers, which buildSettings fills, and private
 * handlers that work on them. The word languages are tied together by position: activeLanguages,
 * toogleWordLangButtons and the btnID of each button use the same index.
 */
#pragma once

#include <array>
#include <vector>

#include "framework/ui/panels/panel.h"
#include "framework/ui/text/localization.h"

namespace ombrila {

class ScrollView;
class VelqoButton;
class VelqoLabel;
class VelqoToogleButtonScript;

/// The player's switches, the language of the puzzles and of the interface, and links to the maker.
class SettingsUI final : public VelqoPanel {
public:
    static constexpr const char* kName = "SettingsUI";
    /// In the order of `toogleWordLangButtons`.
    static constexpr std::array activeLanguages{KPXLocalization::ENGLISH, KPXLocalization::FRENCH,
                                                KPXLocalization::SPANISH};

    // This and the next three are used by onLocalize without a null check, so the template has to
    // set them all.
    VelqoButton* btnLanguages = nullptr;
    VelqoButton* btnPrivacyPolicy = nullptr;
    VelqoButton* btnFeedback = nullptr;
    VelqoButton* btnAboutUs = nullptr;
    /// These two lead nowhere yet, so the template leaves them out.
    VelqoButton* btnRateGame = nullptr;
    VelqoButton* btnFAQ = nullptr;
    // Filled by the template with one entry per active language; the nodes own the buttons, not
    // this list.
    std::vector<VelqoToogleButtonScript*> toogleWordLangButtons;
    ScrollView* mainScrollView = nullptr;
    VelqoLabel* lTitle = nullptr;
    VelqoLabel* lSubTitle = nullptr;
    VelqoLabel* lSwitchMusic = nullptr;
    VelqoLabel* lSwitchSound = nullptr;
    VelqoLabel* lSwitchGameCenter = nullptr;
    VelqoLabel* lSwitchNotification = nullptr;
    VelqoLabel* lHapticFeedback = nullptr;

    static SettingsUI* create();
    static void onClickedOpenDevPanel();
    void updateFB() {}

private:
    void onAwake(KPXData& data) override;
    void onLocalize() override;
    void onShowUpdate() override;
    // Marks the language in use on a show as well, in case the buttons and mapLanguage have
    // drifted apart since onAwake.
    void onShowLateUpdate() override { selectActiveWordLanguage(); }

    void addActionsToWordButtons();
    void selectActiveWordLanguage() const;
    void selectToogleBtn(int pos) const;
    void chooseWordLanguage(int pos);
    void chooseAndLoadNewLanguageWords();
    void onWordsLoaded();

    void onClickClose();
    void onClickedLanguages();
    static void onClickedFeedback();
    static void onClickedAbout();
    static void onClickedPrivacyPolicy();
    static void onClickedRateGame() {}
};

}  // namespace ombrila
