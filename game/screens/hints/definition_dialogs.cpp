/*
 * Runs the dialog that offers a word's definition and the one that shows it. The offer lays out
 * its buttons by the free claim, the coins and the videos at hand, and each way of paying ends in
 * openDefinition. That records the word, saves, and slides the offer out before the definition
 * opens with the same close callback. The definition dialog fits its card to the text within the
 * wheel's area, and records the word itself if it was reached without an offer.
 */
#include "game/screens/hints/definition_dialogs.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "framework/core/utils/strings.h"
#include "framework/ui/controls/button.h"
#include "framework/ui/kit/theme.h"
#include "framework/ui/text/label.h"
#include "game/model/gc.h"
#include "game/model/rules/game_utils.h"
#include "game/screens/effects/coin_counter.h"
#include "game/screens/hud/height_ratio.h"
#include "game/screens/hud/hud_ui.h"
#include "game/screens/sounds.h"
#include "game/screens/texts/loc.h"
#include "game/screens/widgets/fades.h"
#include "services/analytics/analytics.h"
#include "services/game/ad_placements.h"
#include "services/game/game_ads.h"

namespace ombrila {

namespace {

constexpr float kEntrySeconds = 0.35f;
constexpr float kExitSeconds = 0.2f;
/// One above the definition and one below.
constexpr float kEmptyLinesHeight = 92;
/// Between the card and the edges of the wheel's area.
constexpr float kCardMargin = 20;
constexpr float kWidestCard = 700;
/// The well's insets in the card and the text's in the well.
constexpr float kWellSides = 2 * (32 + 24);

void recordAsBought(const HintWordHelper& helper) {
    // Without its accents, as the grid looks it up.
    GC::game()->addNewUnlockedBoughtHint(helper.word->wordToEqual);
    GC::save();
}

}  // namespace

BuyHintDialogUI& BuyHintDialogUI::onShowAsHint(const HintWordHelper& helper) {
    BuyHintDialogUI& dialog = *create<BuyHintDialogUI>(kName);
    dialog.wordHelper = helper;
    // Done at each showing, because the free claim, the coins and the videos can all change
    // between two of them.
    dialog.layOutOffers();
    dialog.onShow();
    return dialog;
}

void BuyHintDialogUI::onAwake(KPXData& /*data*/) {
    overrideInAnimation(Animation::FromBottom, kEntrySeconds);
    btnOpt2->addOnClickDelegate(whenIdle(&BuyHintDialogUI::claimFree));
    btnOpt3Buy->addOnClickDelegate(whenIdle(&BuyHintDialogUI::payWithCoins));
    btnOpt3WatchAds->addOnClickDelegate(whenIdle(&BuyHintDialogUI::payWithVideo));
    btnClose->addOnClickDelegate(withClick([this] { onClose(); }));
}

Action BuyHintDialogUI::whenIdle(void (BuyHintDialogUI::*pay)()) {
    // A dialog that is sliding in or out refuses to close, so the price would be paid for nothing.
    return withClick([this, pay] {
        // Tested when the button is clicked, not when the action is made, so it sees the state of
        // the animation at that moment.
        if (!isWorking()) (this->*pay)();
    });
}

void BuyHintDialogUI::onLocalize() {
    btnOpt2->setTitle(Loc::global_dialog_yes());
    btnOpt3Buy->setTitle(std::to_string(GameData::Data_buttonHintDefinitionPrice));
    btnOpt3WatchAds->setTitle(Loc::global_btn_ads());
}

void BuyHintDialogUI::layOutOffers() const {
    const bool isFree = GC::game()->isFirstFreeHint();
    const bool canBuy = GUtils::canBuyForCoins(GameData::Data_buttonHintDefinitionPrice);
    // Both must hold: the daily limit for this placement isn't used up, and a video is ready to
    // play.
    const bool canWatch = AdvertiseUtils::canShowAdsFor(AdsInfo::DAILY_DIALOG_HINT_FOR_ADS) &&
                          GameAds::get()->isRewardAdAvailable(AdId::Rewards_BuyHintDialogUI);
    lTitle->setText(isFree ? Loc::dialog_buy_hint_normal_text() : Loc::dialog_buy_hint_ads_text());
    firstBuy->setActive(isFree);
    adsBuy->setActive(!isFree);
    btnOpt3Buy->node().setActive(canBuy);
    btnOpt3WatchAds->node().setActive(canWatch);
    // Takes the place of the paid buttons when both are hidden. While the definition is free it
    // stays away, since firstBuy has its own button.
    lNoOffer->node().setActive(!isFree && !canBuy && !canWatch);
}

void BuyHintDialogUI::claimFree() {
    // Asked again at the click, because the layout shows only how things stood when it was last
    // drawn.
    if (!GC::game()->isFirstFreeHint()) return;
    GC::game()->claimFirstFreeHint();
    openDefinition("click free hint definition");
}

void BuyHintDialogUI::payWithCoins() {
    if (GUtils::tryToBuyForCoins(GameData::Data_buttonHintDefinitionPrice,
                                 GameHudUI::create()->coinCounter)) {
        return openDefinition("click buy hint definition");
    }
    // The purchase failed, so no definition will open to run the callback later; it is run here,
    // as for a closed dialog, before the panel hides.
    callOnHideDelegate(KPXButtonType::DialogClose);
    onHide();
}

void BuyHintDialogUI::payWithVideo() {
    // The result comes later, when the dialog may be gone; whileAlive ties the callback to the
    // dialog, whose members it uses.
    GameAds::get()->showRewardedAds(AdId::Rewards_BuyHintDialogUI, AdsInfo::DAILY_DIALOG_HINT_FOR_ADS,
                                    whileAlive(*this, [this](bool isWatched) {
                                        // Refreshed even if the video wasn't watched to its end,
                                        // since the videos on offer may have changed in the
                                        // meantime.
                                        layOutOffers();
                                        if (isWatched) openDefinition("click ads hint definition");
                                    }));
}

void BuyHintDialogUI::openDefinition(const char* analyticsEvent) {
    // One save holds the price and what it bought.
    recordAsBought(wordHelper);
    KPXAnalytics::trackIfPresent(analyticsEvent);
    // The word and the callback are captured by value, because they are needed after the
    // animation. The callback isn't run here: it moves on to the definition dialog, whose closing
    // runs it.
    onHideWithAnim([helper = wordHelper, onClosed = delegateOnClosePanel] {
        HintDialogUI::onShowAs(helper).setDelegate(onClosed);
    });
}

HintDialogUI& HintDialogUI::onShowAs(const HintWordHelper& helper) {
    HintDialogUI& dialog = *create<HintDialogUI>(kName);
    dialog.wordHelper = helper;
    // Clears what an earlier word may have left, which would otherwise show when there is no
    // dictionary entry.
    dialog.tvDesc->setText({});
    dialog.tvAnswer->setText({});
    if (helper.dictionary) {
        // A word that came through openDefinition is recorded already and is skipped. One that
        // came straight here is recorded and saved now.
        if (!GC::game()->isHintAlreadyBoughtOrUnlocked(helper.word->wordToEqual)) recordAsBought(helper);
        dialog.showDefinition(helper.dictionary->getCutedFormatedDesc());
    } else {
        dialog.placeCard(kEmptyLinesHeight);
    }
    dialog.onShow();
    return dialog;
}

void HintDialogUI::showDefinition(const std::string& text) {
    tvDesc->setText(strings::trim(text));
    // The words are measured without the empty lines that are added below, and kEmptyLinesHeight
    // stands for those. The width is the card's less 2 * (32 + 24) = 112, the insets that
    // buildDefinitionHint gives the well and the text; if the two differ, the lines wrap
    // differently and the height is wrong.
    placeCard(tvDesc->preferredSize(card->size().x - kWellSides).y + kEmptyLinesHeight);
    tvDesc->setText("\n" + text + "\n\n");
}

void HintDialogUI::placeCard(float textHeight) const {
    const Rect room = GameHeightRatio::wheelAreaInWorld();
    // World units per interface unit; the panel's moving part rests at the screen's centre.
    const float unit = card->parent()->toWorld().yAxis.y;
    const Vec2 roomSize = room.size() / unit - Vec2{2 * kCardMargin};
    const float frame = theme::cardHeaderHeight + kWellBottom;
    // A room 600 units wide gives 600 - 2 * 20 = 560, while one of 900 would give 860 and is held
    // to 700.
    const float width = std::min(roomSize.x, kWidestCard);
    // A text too long for the room doesn't enlarge the card any further; the label scrolls
    // instead.
    const float height = std::min(frame + textHeight, roomSize.y);
    card->place(anchor::center, room.center() / unit, {width, height});
}

void HintDialogUI::onAwake(KPXData& /*data*/) {
    overrideInAnimation(Animation::FromBottom, kEntrySeconds);
    overrideOutAnimation(Animation::ToBottom, kExitSeconds);
    btnClose->addOnClickDelegate(withClick([this] { onClose([this] { darkScript->onDisable(); }); }));
}

void HintDialogUI::onShowUpdate() {
    // A long definition read to its end would otherwise leave the next one scrolled down.
    tvDesc->scrollToTop();
}

}  // namespace ombrila
