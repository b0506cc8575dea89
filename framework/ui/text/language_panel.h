#pragma once

#include "framework/ui/list/list_panel.h"
#include "framework/ui/text/language_button.h"

namespace ombrila {

/// Base of a list with one position for each offered language. It leaves the items to its subclass.
class KPXLanguagePanel : public KPXInfinityGridGuiPanelInterface {
public:
    Template oneButtonLang;
    /// While it is set the player has to choose, so the close button is hidden.
    OnChoosedNewLanguage langDelegate;

    int getCount() override { return KPXLocalization::getLangsCount(); }
    void onUpdateButton(KPXButtonBaseScript& /*item*/, int /*position*/) override {}
    void choosedNewLanguage(const std::string& newLangID) const;

protected:
    void onShowUpdate() override;
};

}  // namespace ombrila
