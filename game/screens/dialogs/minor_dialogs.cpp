/*
 * Wires up a few small panels and a pair of share buttons that fold out and in. The panels share
 * one close handler, and the word offer passes its result on to an action. The folding buttons
 * keep two flags, one for the state they are heading to and one that blocks taps until the
 * animation has ended.
 */
#include "game/screens/dialogs/minor_dialogs.h"

#include "engine/effects/animator.h"
#include "framework/core/jobs/thread.h"
#include "framework/ui/controls/button.h"
#include "framework/ui/text/localization.h"
#include "game/screens/sounds.h"

namespace ombrila {

namespace {

constexpr int kFoldMs = 300;

void bindCloseButton(KPXGuiPanelInterface& panel) {
    KPXButton::addClickIfExist(panel.btnClose, withClick([&panel] { panel.onClose(); }));
}

}  // namespace

AboutDialog* AboutDialog::create(const std::string& pathToDialog) {
    auto* dialog = KPXGuiPanelInterface::create<AboutDialog>(pathToDialog);
    if (dialog) dialog->onShow();
    return dialog;
}

void AboutDialog::onAwake(KPXData& /*data*/) {
    bindCloseButton(*this);
}

DialogShareUI* DialogShareUI::create() {
    return KPXGuiPanelInterface::create<DialogShareUI>("DialogShareUI");
}

std::string DialogShareUI::getShareText() {
    return KPXLoc::Get("global_share_text_android");
}

void DialogShareUI::onAwake(KPXData& /*data*/) {
    bindCloseButton(*this);
}

SolveWordDialog* SolveWordDialog::create() {
    return KPXGuiPanelInterface::create<SolveWordDialog>("SolveWordDialog");
}

void SolveWordDialog::onAwake(KPXData& /*data*/) {
    bindCloseButton(*this);
    btnUnlock->addOnClickDelegate(withClick([this] { onOK(); }));
}

void SolveWordDialog::onShowDialog(Action okDelegate) {
    setDelegate([okDelegate = std::move(okDelegate)](KPXButtonType result) {
        // An empty action is skipped, and a result other than DialogOK runs nothing.
        if (result == KPXButtonType::DialogOK && okDelegate) okDelegate();
    });
    onShow();
}

void BtnOpenSharePanel::openOrClose() {
    // Reads and sets the flag in one step, so a second tap during the fold returns before isOpen
    // flips again.
    if (std::exchange(isMoving, true)) return;
    isOpen = !isOpen;
    if (isOpen) {
        btnShareFB->setScale(0);
        btnShareWhatsApp->setScale(0);
        showButtons(true);
    }
    mainAnim->play(isOpen ? "GameHud_showShareButtonsAnim" : "GameHud_hideShareButtonsAnim");
    // When closing, the buttons stay active until this runs, so that the fold can be seen.
    KPXThread::onPostStart(*this, kFoldMs, [this] {
        isMoving = false;
        mainAnim->stop();
        showButtons(isOpen);
    });
}

// A fold still pending reads isOpen at its end, so it leaves the buttons hidden too.
void BtnOpenSharePanel::instantHide() {
    isOpen = false;
    showButtons(false);
}

void BtnOpenSharePanel::showButtons(bool areShown) const {
    btnShareFB->setActive(areShown);
    btnShareWhatsApp->setActive(areShown);
}

}  // namespace ombrila
