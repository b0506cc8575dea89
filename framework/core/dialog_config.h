#pragma once

#include <string>
#include <vector>

#include "engine/base/handle.h"

namespace ombrila {

/// How a dialog or a panel was closed.
enum class KPXButtonType {
    DialogOK = 0,
    DialogCancel = 1,
    DialogClose = 2,
    DialogCustom1 = 3,
    DialogCustom2 = 4,
    DialogCustom3 = 5,
    DialogCustom4 = 6,
    DialogCustom5 = 7,
};

/// A dialog that the framework wants shown; the game decides what it looks like.
struct KPXDialogConfig {
    struct KPXButton {
        KPXButtonType btnId = KPXButtonType::DialogOK;
        std::string title;
        /// May be empty.
        Action clickAction;
    };

    KPXDialogConfig(std::string message, KPXButton button, std::string title = {});
    KPXDialogConfig(std::string message, std::vector<KPXButton> buttons, std::string title = {});

    static KPXDialogConfig createWithOK(std::string message, Action closeDelegate, std::string title = {});
    static KPXDialogConfig createWithClose(std::string message, Action closeDelegate, std::string title = {});

    /// The first button of that kind, or an empty one.
    KPXButton Custom(KPXButtonType toFind) const;
    KPXButton OK() const { return Custom(KPXButtonType::DialogOK); }
    KPXButton Cancel() const { return Custom(KPXButtonType::DialogCancel); }
    KPXButton Close() const { return Custom(KPXButtonType::DialogClose); }

    std::string title;
    std::string message;
    /// In display order.
    std::vector<KPXButton> buttons;
};

}  // namespace ombrila
