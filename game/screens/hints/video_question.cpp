/*
 * Asks the player whether to watch a video, with a text and a picture that suit the prize. The
 * public askers differ only in these two and share ask, which fills in the dialog, sets the
 * callback and then shows it.
 */
#include "game/screens/hints/video_question.h"

#include <utility>

#include "engine/draw/image.h"
#include "framework/ui/controls/button.h"
#include "framework/ui/text/label.h"
#include "framework/ui/text/localization.h"
#include "game/screens/sounds.h"
#include "game/screens/texts/loc.h"

namespace ombrila {

DialogRVAsk& DialogRVAsk::askForOneLetter(OnClosePanel callback) {
    return ask(Loc::dialog_buy_hint_ads_one_letter(), "bulb", std::move(callback));
}

DialogRVAsk& DialogRVAsk::askForOKorCancel(OnClosePanel callback) {
    return ask(Loc::global_dialog_watch_ads(), "bulb", std::move(callback));
}

DialogRVAsk& DialogRVAsk::askForBalloonReward(int coins, OnClosePanel callback) {
    // The number of coins is put into the localized sentence here, so the dialog itself gets a
    // finished text.
    return ask(KPXLoc::GetFormated(Loc::localize_global_dialog_rewarded_video_balloon, coins), "coin_pile",
               std::move(callback));
}

DialogRVAsk& DialogRVAsk::ask(const std::string& question, std::string_view prizeSprite,
                              OnClosePanel callback) {
    DialogRVAsk& dialog = *create<DialogRVAsk>(kName);
    dialog.setTitle(question);
    dialog.prize->picture = Picture::sprite(prizeSprite);
    // The callback is set before the dialog appears, so an answer reaches the caller who asked
    // this question and not an earlier one.
    dialog.setDelegate(std::move(callback)).onShow();
    return dialog;
}

void DialogRVAsk::setTitle(const std::string& question) const {
    topText->setText(question);
}

void DialogRVAsk::onAwake(KPXData& /*data*/) {
    overrideInAnimation(Animation::FromBottom, 0.35f);
    btnOK->addOnClickDelegate(withClick([this] { onOK(); }));
    btnClose->addOnClickDelegate(withClick([this] { onClose(); }));
}

void DialogRVAsk::onLocalize() {
    btnOK->setTitle(Loc::global_dialog_yes());
}

}  // namespace ombrila
