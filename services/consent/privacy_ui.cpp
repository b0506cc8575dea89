/*
 * Shows the privacy notice and passes control on when the player continues: onShowWithResponse
 * stores the callback, and the click runs it and destroys the panel.
 */
#include "services/consent/privacy_ui.h"

#include "framework/ui/controls/button.h"

namespace ombrila {
namespace {

constexpr float kEntrySeconds = 0.35f;

}  // namespace

KPXAdsPrivacyUI* KPXAdsPrivacyUI::create() {
    return KPXGuiPanelInterface::create<KPXAdsPrivacyUI>(kName);
}

KPXAdsPrivacyUI& KPXAdsPrivacyUI::onShowWithResponse(Action endCallback) {
    endDialogPrivacyDelegate = std::move(endCallback);
    onShow();
    return *this;
}

void KPXAdsPrivacyUI::onAwake(KPXData& /*data*/) {
    overrideInAnimation(Animation::ScaleIn, kEntrySeconds);
    btnClose->addOnClickDelegate([this] { onClickedCONTINUE(); });
}

void KPXAdsPrivacyUI::onClickedCONTINUE() {
    // Emptied before the call, so a second click can't run the callback again. The panel still
    // exists while the callback runs.
    if (const Action end = std::exchange(endDialogPrivacyDelegate, {})) end();
    destroyUI();
}

}  // namespace ombrila
