#pragma once

#include <string>

#include "framework/ui/panels/panel.h"

namespace ombrila {

class Image;
class VelqoButton;
class VelqoLabel;

/// The one message dialog. A second message replaces the first, callback and all.
class DialogUI final : public VelqoPanel {
public:
    static constexpr const char* localize_global_dialog_yes = "global_dialog_yes";
    static constexpr const char* localize_global_dialog_no = "global_dialog_no";

    VelqoLabel* lDesc = nullptr;
    VelqoButton* btnYES = nullptr;
    VelqoButton* btnNO = nullptr;
    Image* illustration = nullptr;

    static DialogUI* create();

    /// These prepare the dialog, and the caller shows it. Yes gives DialogOK, all else DialogClose.
    static DialogUI& getDialogOK(const std::string& text, OnClosePanel callback, const std::string& titleOK);
    static DialogUI& getDialogOKNO(const std::string& text, OnClosePanel callback, const std::string& titleOK,
                                   const std::string& titleNO);
    static DialogUI& getDialogClose(const std::string& text, OnClosePanel callback);
    DialogUI& prepareDialog(const std::string& text, bool showClose, bool showYes, bool showNo,
                            OnClosePanel callback);

    /// Puts a sprite above the prepared message.
    DialogUI& illustrate(std::string_view sprite);

private:
    void onAwake(KPXData& data) override;
    void fitCardToMessage();
};

}  // namespace ombrila
