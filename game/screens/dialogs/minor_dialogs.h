#pragma once

#include <string>

#include "framework/ui/panels/panel.h"

namespace ombrila {

// Dialogs that are ready for use, but that no screen opens at present.

class Animator;
class VelqoButton;

class AboutDialog final : public VelqoPanel {
public:
    /// Makes it from the template of that name, and shows it.
    static AboutDialog* create(const std::string& pathToDialog);

private:
    void onAwake(KPXData& data) override;
};

/// No network is connected to it yet, so it shares nothing.
class DialogShareUI final : public VelqoPanel {
public:
    static DialogShareUI* create();
    static std::string getShareText();

    void shareFacebook() {}
    void shareTwitter() {}
    void shareInstagram() {}
    void shareWhatsApp() {}
    void shareAll() {}
    void onClickShareFacebook() {}
    void onClickShareTwitter() {}
    void onClickShareInstagram() {}
    void onClickShareWhatsApp() {}
    void onClickShareEmail() {}

private:
    void onAwake(KPXData& data) override;
};

/// Offers to fill in a whole word.
class SolveWordDialog final : public VelqoPanel {
public:
    VelqoButton* btnUnlock = nullptr;

    static SolveWordDialog* create();
    /// The action runs if the player accepts.
    void onShowDialog(Action okDelegate);

private:
    void onAwake(KPXData& data) override;
};

/// Folds two share buttons out and in.
class BtnOpenSharePanel final : public Component {
public:
    Node* btnShareFB = nullptr;
    Node* btnShareWhatsApp = nullptr;
    Animator* mainAnim = nullptr;

    /// Ignored while the buttons move.
    void openOrClose();
    bool isOpened() const { return isOpen; }
    void instantHide();

private:
    void whenAwake() override { instantHide(); }
    void whenDisabled() override { isMoving = false; }
    void showButtons(bool areShown) const;

    bool isOpen = false;
    bool isMoving = false;
};

}  // namespace ombrila
