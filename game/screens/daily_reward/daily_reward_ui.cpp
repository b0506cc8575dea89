/*
 * Offers the daily cards, takes the player's choice and pays it in coins. An opener is told of the
 * end even when nothing is shown, so it can wait for that in all cases. The cards report back
 * through onNotifyFromButton, first that one was picked and then its amount, which is kept in
 * toAddCoins until the claim button is tapped. Payment comes after the panel has gone.
 */
#include "game/screens/daily_reward/daily_reward_ui.h"

#include <array>

#include "framework/core/game_settings.h"
#include "framework/core/jobs/thread.h"
#include "framework/core/utils/utils.h"
#include "framework/ui/controls/button.h"
#include "framework/ui/text/label.h"
#include "game/model/gc.h"
#include "game/screens/daily_reward/reward_card.h"
#include "game/screens/dialogs/dialog_utils.h"
#include "game/screens/sounds.h"
#include "game/screens/texts/loc.h"
#include "game/screens/win/win_ui.h"

namespace ombrila {

namespace {

// The cards are dealt from these 13 amounts, so with nine cards four stay out and the 40 may be
// among them. Amounts must not be below kSmallestAmount, or a card's report would be taken for a
// pick.
constexpr std::array kAmounts{10, 20, 10, 10, 10, 20, 10, 40, 10, 20, 10, 10, 10};
constexpr int kCoinReward = 0;
/// A card's report below this is no amount.
constexpr int kSmallestAmount = 2;
constexpr float kGrowSeconds = 0.35f;
constexpr int kDealDelayMs = 100;

/// A new session makes the offer over whichever screen the player left.
CoinCounter* counterInView() {
    const FinishGameUI& win = *FinishGameUI::create();
    return win.node().isActive() ? win.coinCounter : GC::getActiveCounter();
}

}  // namespace

DailyRewardUI* DailyRewardUI::create() {
    return KPXGuiPanelInterface::create<DailyRewardUI>(kName);
}

void DailyRewardUI::showRandomRewards(const Action& endDelegate) {
    const OnClosePanel finish = ignoringResult(endDelegate);
    // Calls back at once, without creating the panel.
    if (KPXGameSettings::isFirstOpen || !GC::game()->canShowDailyRewardDialog()) {
        return finish(KPXButtonType::DialogClose);
    }
    DailyRewardUI& panel = *create();
    // Cards that are dealt, or claimed and on their way out, are not dealt again the same day: their
    // opener keeps the result, and this one hears at once.
    if (panel.node().isActive()) return finish(KPXButtonType::DialogClose);
    panel.setDelegate(finish);
    // The cards get their rewards and the claim button is hidden before the panel appears; the
    // dealing follows 100 ms later.
    panel.prepareUI();
    panel.onShow();
    GC::FS().playShowDailyRewards();
    KPXThread::onPostStart(panel, kDealDelayMs, [&panel] { panel.onShowButtonsAnimation(); });
}

std::vector<KPXRewardItem::Ptr> DailyRewardUI::getRandomListOfRewards() {
    std::vector<KPXRewardItem::Ptr> rewards;
    for (const int amount : kAmounts) rewards.push_back(KPXRewardItem::create(amount, kCoinReward, {}));
    return rewards;
}

std::vector<KPXRewardItem::Ptr> DailyRewardUI::randomRewards() {
    auto deck = getRandomListOfRewards();
    // Asks for as many rewards as the deck holds, more than the table needs.
    return *KPXUtils::randomFrom(deck, static_cast<int>(kAmounts.size()));
}

void DailyRewardUI::onAwake(KPXData& /*data*/) {
    overrideInAnimation(Animation::ScaleIn, kGrowSeconds);
    btnClose->addOnClickDelegate(withClick([this] { onClickClaim(); }));
}

void DailyRewardUI::onLocalize() {
    btnClose->setTitle(Loc::global_dialog_btn_claim());
    lTitle->setText(Loc::dailyrewardui_title());
    lText->setText(Loc::dailyrewardui_choose_your_daily_reward());
}

void DailyRewardUI::prepareUI() {
    btnClose->hide();
    onRestartAllButtons();
}

void DailyRewardUI::onRestartAllButtons() {
    const auto rewards = randomRewards();
    // The checked access throws, should the table ever have more cards than there are rewards.
    for (int id = 0; id < std::ssize(btnRewards); ++id)
        btnRewards[id]->attachRewardAndInit(id, rewards.at(id), this);
}

void DailyRewardUI::onShowButtonsAnimation() const {
    for (DailyRewardButton* card : btnRewards) card->onShowAnimation();
}

void DailyRewardUI::onNotifyFromButton(int btnID, int actionID) {
    // A report of 0 or 1 locks and hides the other cards. A report of 20 is the amount itself: it
    // is stored and the claim button appears.
    if (actionID < kSmallestAmount) return onDisableClickingInAllButtons(btnID);
    toAddCoins = actionID;
    btnClose->show();
}

void DailyRewardUI::onDisableClickingInAllButtons(int btnID) const {
    for (DailyRewardButton* card : btnRewards) {
        if (card->btnID == btnID) continue;
        card->setClickableState(false);
        card->onHideAnimation();
    }
}

void DailyRewardUI::onClickClaim() {
    // The opener hears first and the coins follow, so the counter is looked up after the opener
    // has reacted.
    onHideWithAnim(whileAlive(*this, [this] {
        callOnHideDelegate(KPXButtonType::DialogClose);
        pay();
    }));
}

void DailyRewardUI::pay() {
    // The date is set here and not at the pick, and one save covers both the date and the coins.
    // The coin effect starts after it, so the payment does not depend on the animation.
    GC::game()->updateDailyRewardLastDate();
    GC::updateValueForCoins(toAddCoins);
    GC::save();
    GC::playCoinEffect(counterInView(), toAddCoins, nullptr, {}, true);
}

}  // namespace ombrila
