/*
 * Builds the description of a dialog and looks up its buttons by kind. Both factories go through
 * the single-button constructor, which hands a list of one to the list constructor.
 */
#include "framework/core/dialog_config.h"

#include <algorithm>

namespace ombrila {

KPXDialogConfig::KPXDialogConfig(std::string message, KPXButton button, std::string title)
    : KPXDialogConfig(std::move(message), std::vector{std::move(button)}, std::move(title)) {}

KPXDialogConfig::KPXDialogConfig(std::string message, std::vector<KPXButton> buttons, std::string title)
    : title(std::move(title)), message(std::move(message)), buttons(std::move(buttons)) {}

KPXDialogConfig KPXDialogConfig::createWithOK(std::string message, Action closeDelegate, std::string title) {
    return {std::move(message), KPXButton{KPXButtonType::DialogOK, "OK", std::move(closeDelegate)},
            std::move(title)};
}

KPXDialogConfig KPXDialogConfig::createWithClose(std::string message, Action closeDelegate,
                                                 std::string title) {
    return {std::move(message), KPXButton{KPXButtonType::DialogClose, "X", std::move(closeDelegate)},
            std::move(title)};
}

// Returns a copy, so changing it does not touch `buttons`. An absent kind gives a button without
// title or action whose `btnId` is still DialogOK, as Cancel() does on a dialog from createWithOK.
KPXDialogConfig::KPXButton KPXDialogConfig::Custom(KPXButtonType toFind) const {
    const auto found = std::ranges::find(buttons, toFind, &KPXButton::btnId);
    return found == buttons.end() ? KPXButton{} : *found;
}

}  // namespace ombrila
