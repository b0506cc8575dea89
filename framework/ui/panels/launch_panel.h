#pragma once

#include "framework/ui/panels/panel.h"

namespace ombrila {

class KPXLabel;

/// Covers the screen during start-up, shows its status and settles the interface language. It lives
/// on the launch layer, so the dialogs of start-up open in front of it.
class KPXLaunchUI : public KPXGuiPanelInterface {
public:
    KPXLabel* tvState = nullptr;
    Node* btnReportIssue = nullptr;

    /// Dismisses the root's launch panel, if it is still there.
    static void hide();

    KPXGuiPanelInterface& onShow() override;
    /// Settles the language, by asking if need be, and then calls back.
    void onGo(KPX& root, bool isFirstOpen, OnClosePanel onChoosedLanguage);
    void showLanguageDialog(OnClosePanel callback);
    void updateStatus();

    /// Both play the exit animation and then destroy the panel.
    void hideLogo() { onDismissLogo(); }
    void onDismissLogo();

protected:
    virtual KPXGuiPanelInterface* getLanguageDialog() = 0;

    void onAwake(KPXData& data) override;
    void eachFrame() override;

private:
    void settleLanguage(KPX& root, bool isFirstOpen, OnClosePanel onChoosedLanguage);

    std::string status;
};

}  // namespace ombrila
