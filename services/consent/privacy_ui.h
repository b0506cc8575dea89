#pragma once

#include "framework/ui/panels/panel.h"

namespace ombrila {

/// The privacy notice. Its one button continues, and the panel then destroys itself.
class KPXAdsPrivacyUI : public KPXGuiPanelInterface {
public:
    static constexpr const char* kName = "VelqoAdsPrivacyUI";

    static KPXAdsPrivacyUI* create();
    KPXAdsPrivacyUI& onShowWithResponse(Action endCallback);

protected:
    void onAwake(KPXData& data) override;

private:
    void onClickedCONTINUE();

    Action endDialogPrivacyDelegate;
};

class VelqoAdsPrivacyUI : public KPXAdsPrivacyUI {};

void buildPrivacyNotice(Node& root);

}  // namespace ombrila
