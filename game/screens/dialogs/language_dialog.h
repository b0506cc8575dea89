#pragma once

#include <string>
#include <vector>

#include "framework/ui/panels/panel.h"

namespace ombrila {

class VelqoLabel;
class VelqoLanguageButton;

/// Lets the player pick the interface language. It closes with DialogClose, picked or not.
class LanguageDialog final : public VelqoPanel {
public:
    VelqoLabel* lTitle = nullptr;
    std::vector<VelqoLanguageButton*> buttonsList;
    /// One a button, shown on the language of the interface.
    std::vector<Node*> currentMarks;

    /// The caller shows it.
    static LanguageDialog* getLanguageDialog(bool allowToShowCloseButotn);

private:
    void onAwake(KPXData& data) override;
    void onShowLateUpdate() override;
    void updatedLanguage(const std::string& newLangID);
};

}  // namespace ombrila
