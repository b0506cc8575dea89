/*
 * Shows two tutorial panels, each a text with one button that closes it. Both go through showThen,
 * which sets the callback before the panel opens. The first is also placed over the wheel area
 * beforehand, and its text has the names of the two helpers coloured. Texts are set in onLocalize,
 * where each panel first lets the base class title the button.
 */
#include "game/screens/dialogs/tutorial_dialogs.h"

#include <algorithm>

#include "framework/core/utils/strings.h"
#include "framework/core/utils/utils.h"
#include "framework/ui/controls/button.h"
#include "framework/ui/text/label.h"
#include "framework/ui/text/localization.h"
#include "game/screens/dialogs/dialog_utils.h"
#include "game/screens/hud/height_ratio.h"
#include "game/screens/sounds.h"

namespace ombrila {

void TutorialDialog::onAwake(KPXData& /*data*/) {
    overrideInAnimation(Animation::FromBottom, 0.35f);
    btnClose->addOnClickDelegate(withClick([this] { onOK(); }));
}

void TutorialDialog::onLocalize() {
    btnClose->setTitle(KPXLoc::Get("tutorialui_btn_got_it"));
}

void TutorialDialog::showThen(Action end) {
    setDelegate(ignoringResult(std::move(end))).onShow();
}

DialogTutorialUI* DialogTutorialUI::create() {
    return KPXGuiPanelInterface::create<DialogTutorialUI>("DialogTutorialUI");
}

void DialogTutorialUI::showTutorialDialog(Action endDelegateAction) {
    DialogTutorialUI& dialog = *create();
    dialog.updatePosition();
    dialog.showThen(std::move(endDelegateAction));
}

void DialogTutorialUI::updatePosition() const {
    // Over the wheel, whose letters wait meanwhile, so that the grid stays in view; the emblems on
    // its top edge stop at the grid's lower edge.
    const Rect room = GameHeightRatio::wheelAreaInWorld();
    // The world height of one unit of the parent, which turns the box's sizes into world lengths.
    const float unit = panelPosition->parent()->toWorld().yAxis.y;
    const float top = room.max.y - kEmblemReach * unit;
    // The lower edge of the area wins when space is short. With unit 1 and an area from 0 to 500,
    // top is 448 and the centre 248. With an area from 0 to 430, top is 378, but the centre stays
    // at 200 instead of 178, so the box does not sink below the area.
    const float centre = std::max(top - kBoxHeight / 2 * unit, room.min.y + kBoxHeight / 2 * unit);
    panelPosition->place(anchor::center, {0, 0}, {kBoxWidth, kBoxHeight});
    panelPosition->setWorldPosition({room.center().x, centre});
}

void DialogTutorialUI::onLocalize() {
    TutorialDialog::onLocalize();
    std::string advice = KPXLoc::Get("tutorialui_if_you_stuck");
    for (const char* key : {"tutorialui_shuffle", "tutorialui_hint"}) {
        const std::string word = KPXLoc::Get(key);
        // The word is coloured only where the advice contains it exactly as it is translated on
        // its own.
        if (!word.empty()) advice = strings::replaceAll(advice, word, "<color=#FEA76C>" + word + "</color>");
    }
    topText->setText(advice);
}

DialogTutorialDictUI* DialogTutorialDictUI::create() {
    return KPXGuiPanelInterface::create<DialogTutorialDictUI>("DialogTutorialDictUI");
}

void DialogTutorialDictUI::showTutorialDialog(Action endDelegateAction) {
    create()->showThen(std::move(endDelegateAction));
}

void DialogTutorialDictUI::onLocalize() {
    TutorialDialog::onLocalize();
    topText->setText(KPXLoc::Get("tutorial_click_on_map"));
}

}  // namespace ombrila
