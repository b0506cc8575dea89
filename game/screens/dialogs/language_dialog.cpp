/*
 * Offers the available languages on a fixed set of buttons and marks the one in use. When the
 * panel is shown, the list is laid over the buttons and each one used gets a callback. A tap leads
 * through that callback to updatedLanguage, which plays the click and closes the panel.
 */
#include "game/screens/dialogs/language_dialog.h"

#include "engine/base/utf8.h"
#include "engine/draw/image.h"
#include "framework/core/kpx.h"
#include "framework/core/save/savable_game_config.h"
#include "framework/ui/controls/button.h"
#include "framework/ui/text/language_button.h"
#include "game/screens/sounds.h"

namespace ombrila {

LanguageDialog* LanguageDialog::getLanguageDialog(bool allowToShowCloseButotn) {
    auto* dialog = create<LanguageDialog>("LanguageUI");
    // With the close button hidden, picking a language is the only way out that this class wires
    // up.
    if (dialog) dialog->btnClose->node().setActive(allowToShowCloseButotn);
    return dialog;
}

void LanguageDialog::onAwake(KPXData& /*data*/) {
    overrideInAnimation(Animation::ScaleIn, 0.35f);
    btnClose->addOnClickDelegate(withClick([this] { onClose(); }));
}

void LanguageDialog::onShowLateUpdate() {
    const std::vector<std::string>& languages = KPXLocalization::getAvailableLangs();
    for (std::size_t index = 0; index < buttonsList.size(); ++index) {
        VelqoLanguageButton& button = *buttonsList[index];
        // With 8 buttons and 5 languages, buttons 5 to 7 are hidden and skipped; languages beyond
        // the last button are not offered.
        button.node().setActive(index < languages.size());
        if (index >= languages.size()) continue;

        const std::string& language = languages[index];
        button.createAsLang(language, static_cast<int>(index),
                            [this](const std::string& id) { updatedLanguage(id); });
        button.node().setName("btn" + language);
        button.node().findDeep("icon")->get<Image>()->picture =
            Picture::sprite("flag_" + utf8::toLower(language));
        currentMarks[index]->setActive(language == KPX::conf()->language);
    }
}

void LanguageDialog::updatedLanguage(const std::string& /*newLangID*/) {
    FactorySound::FS().playClickButton();
    // A choice made while the dialog is still opening closes it as soon as it can.
    startRoutine([this] { return !onClose() && panelState == KPXPanelState::Showing; });
}

}  // namespace ombrila
