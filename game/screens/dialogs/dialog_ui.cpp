/*
 * Prepares the one message dialog and fits its card to the text. The three getters go through
 * prepareDialog, which replaces the callback, the message and the choice of buttons, and then
 * measures. An illustration is added after that, because preparing hides the picture, and the card
 * is measured again.
 */
#include "game/screens/dialogs/dialog_ui.h"

#include <algorithm>

#include "engine/draw/image.h"
#include "framework/ui/controls/button.h"
#include "framework/ui/kit/theme.h"
#include "framework/ui/text/label.h"
#include "game/screens/sounds.h"

namespace ombrila {

namespace {

constexpr float kTopPadding = 60;
// A shorter message still gets this height, so one line does not make a flat card.
constexpr float kShortestMessage = 110;
constexpr float kMessageGap = 28;

}  // namespace

DialogUI* DialogUI::create() {
    return KPXGuiPanelInterface::create<DialogUI>("DialogUI");
}

void DialogUI::onAwake(KPXData& /*data*/) {
    overrideInAnimation(Animation::FromBottom, 0.35f);
    btnYES->addOnClickDelegate(withClick([this] { onOK(); }));
    btnNO->addOnClickDelegate(withClick([this] { onClose(); }));
    btnClose->addOnClickDelegate(withClick([this] { onClose(); }));
}

DialogUI& DialogUI::getDialogOK(const std::string& text, OnClosePanel callback, const std::string& titleOK) {
    // The flags stand for the close button, Yes and No, in that order.
    DialogUI& dialog = create()->prepareDialog(text, false, true, false, std::move(callback));
    dialog.btnYES->setTitle(titleOK);
    return dialog;
}

DialogUI& DialogUI::getDialogOKNO(const std::string& text, OnClosePanel callback, const std::string& titleOK,
                                  const std::string& titleNO) {
    DialogUI& dialog = create()->prepareDialog(text, false, true, true, std::move(callback));
    dialog.btnYES->setTitle(titleOK);
    dialog.btnNO->setTitle(titleNO);
    return dialog;
}

DialogUI& DialogUI::getDialogClose(const std::string& text, OnClosePanel callback) {
    return create()->prepareDialog(text, true, false, false, std::move(callback));
}

DialogUI& DialogUI::prepareDialog(const std::string& text, bool showClose, bool showYes, bool showNo,
                                  OnClosePanel callback) {
    setDelegate(std::move(callback));
    lDesc->setText(text);
    btnClose->node().setActive(showClose);
    btnYES->node().setActive(showYes);
    btnNO->node().setActive(showNo);
    // The dialog is reused, so a picture left by the last message has to be hidden.
    illustration->node().setActive(false);
    // Comes last, because it reads the text and which parts are active.
    fitCardToMessage();
    return *this;
}

DialogUI& DialogUI::illustrate(std::string_view sprite) {
    illustration->picture = Picture::sprite(sprite);
    illustration->color = sprite.starts_with("icon_") ? theme::blue : theme::white;
    illustration->node().setActive(true);
    fitCardToMessage();
    return *this;
}

void DialogUI::fitCardToMessage() {
    float top = btnClose->node().isActive() ? theme::cardHeaderHeight : kTopPadding;
    // A picture sets the top by itself, whether or not the close button shows: 60 + 160 = 220 for
    // the size in the template.
    if (illustration->node().isActive()) top = kTopPadding + illustration->node().size().y;
    const float bottom = btnYES->node().isActive() ? theme::cardFooterHeight : theme::cardPadding;
    // Measured at the very width that the stretch below leaves for the text; with another width
    // the lines would wrap differently and the height would be wrong.
    const float message = lDesc->preferredSize(theme::cardWidth - 2 * theme::cardPadding).y;

    // With only Yes and a text 40 high, the card is 60 + 110 + 28 plus the footer. The text's area
    // is what lies between top and bottom, so it takes in the gap of 28.
    mainUIPanel->setSize(
        {theme::cardWidth, top + std::max(message, kShortestMessage) + kMessageGap + bottom});
    lDesc->node().stretch({theme::cardPadding, top, theme::cardPadding, bottom});
}

}  // namespace ombrila
