#pragma once

#include <functional>
#include <string>

#include "framework/ui/list/list_item.h"
#include "framework/ui/text/localization.h"

namespace ombrila {

class KPXLabel;

using OnChoosedNewLanguage = std::function<void(const std::string& languageID)>;

/// Beside a `KPXButton`: shows a language's own name, and makes it the interface language when
/// pressed. Its owner is told once the change is complete.
class KPXButtonLanguageScript : public KPXButtonBaseScript {
public:
    KPXLabel* tvText = nullptr;
    std::string languageID = KPXLocalization::ENGLISH;

    void createAsLang(std::string langId, int position, OnChoosedNewLanguage notifyDelegate);
    void updateButton(const std::any& data, int position) override;
    void onChangeLanguage();

protected:
    void onAwake() override;

private:
    OnChoosedNewLanguage parentLang;
};

class VelqoLanguageButton : public KPXButtonLanguageScript {};

}  // namespace ombrila
