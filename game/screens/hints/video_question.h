#pragma once

#include <string>

#include "framework/ui/panels/panel.h"

namespace ombrila {

class VelqoButton;
class VelqoLabel;

/// The question before each video of a level. Yes gives DialogOK, and the close button DialogClose.
class DialogRVAsk final : public VelqoPanel {
public:
    static constexpr const char* kName = "DialogRVAsk";

    VelqoButton* btnOK = nullptr;
    VelqoLabel* topText = nullptr;
    /// Shows what is to be had.
    Image* prize = nullptr;

    /// For the letter of a video cell, for any letter, and for a balloon's coins.
    static DialogRVAsk& askForOneLetter(OnClosePanel callback);
    static DialogRVAsk& askForOKorCancel(OnClosePanel callback);
    static DialogRVAsk& askForBalloonReward(int coins, OnClosePanel callback);

    void setTitle(const std::string& question) const;
    void onLocalize() override;

private:
    static DialogRVAsk& ask(const std::string& question, std::string_view prizeSprite, OnClosePanel callback);
    void onAwake(KPXData& data) override;
};

}  // namespace ombrila
