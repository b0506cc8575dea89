/*
 * Checks the daily gift and the reveal of rewards: when they appear, when they can be closed and
 * what they pay. The clock moves only as the tests tell it to, mainly through restart() with a
 * duration, which decides whether a new day has begun. A MenuPlayer starts on the menu after a
 * restart of its own, while a plain TestPlayer is still in its first run. Payments are compared
 * with the amount written on the picked card.
 */
#include <filesystem>

#include "framework/ui/controls/button.h"
#include "framework/ui/text/label.h"
#include "game/screens/achievements/achieve_ui.h"
#include "game/screens/daily_reward/daily_reward_ui.h"
#include "game/screens/daily_reward/reward_card.h"
#include "tests/support/menu_player.h"

namespace ombrila {
namespace {

const Panels kGift{"MainMenuUI", "DailyRewardUI"};

TEST(DailyReward, PaysThePickedCardOnceADay) {
    MenuPlayer player{8};
    for (const int card : {0, 8}) {
        player.restart(24h);
        player.settleOn(kGift);
        const auto coins = GC::game()->coins;
        const DailyRewardUI& gift = *DailyRewardUI::create();
        // The gift cannot be closed before a card is picked.
        EXPECT_FALSE(gift.btnClose->node().isActive());

        player.tap("card" + std::to_string(card));
        player.open("btnClose", kMenu);
        // The expected sum is read from the card's label. std::stoi stops at the first character
        // that is not a digit and throws if the text does not begin with a number.
        EXPECT_EQ(GC::game()->coins, coins + std::stoi(gift.btnRewards[card]->lText->text()));

        // An hour after the claim no second gift may come up.
        player.restart(1h);
        player.settleOn(kMenu);
    }
}

TEST(DailyReward, AnOfferWhileTheClaimClosesLetsTheClaimAnswerItsOwnOpenerAndPayOnce) {
    MenuPlayer player{8};
    player.restart(24h);
    player.settleOn(kGift);
    const auto coins = GC::game()->coins;
    int firstAnswers = 0;
    int secondAnswers = 0;
    DailyRewardUI& gift = *DailyRewardUI::create();
    gift.setDelegate([&firstAnswers](KPXButtonType) { ++firstAnswers; });

    player.tap("card3");
    player.tap("btnClose");
    // The tap must leave the panel in the middle of closing. In another state the offer below
    // would test something else.
    ASSERT_EQ(gift.getPanelState(), KPXPanelState::Closing);
    DailyRewardUI::showRandomRewards([&secondAnswers] { ++secondAnswers; });
    player.settleOn(kMenu);

    EXPECT_EQ(firstAnswers, 1);
    EXPECT_EQ(secondAnswers, 1) << "the cards on their way out answer the second at once";
    EXPECT_EQ(GC::game()->coins, coins + std::stoi(gift.btnRewards[3]->lText->text()));
}

TEST(DailyReward, KnowsADayByItsDate) {
    MenuPlayer player{8};
    player.restart(24h);
    player.tap("card2");
    player.open("btnClose", kMenu);

    // Later the same day; and the same day of the next year, which is new.
    for (const auto& [later, isOffered] : {std::pair{1h, false}, std::pair{24h * 365 - 1h, true}}) {
        player.restart(later);
        player.wait(3s);
        EXPECT_EQ(player.panels(), isOffered ? kGift : kMenu);
    }
}

TEST(DailyReward, AClaimSurvivesACrash) {
    const TempFolder afterCrash;
    std::int64_t coins = 0;
    {
        MenuPlayer player{8};
        player.restart(24h);
        player.tap("card3");
        player.open("btnClose", kMenu);
        coins = GC::game()->coins;
        // Copied while the player is still running, so the copy has only what the claim itself had
        // saved, and nothing written on shutdown.
        std::filesystem::copy(player.flight.saveFolder, afterCrash.path());
    }
    // The first player claimed after a restart of 24h, so 25h from the same start date is about an
    // hour after the claim.
    TestPlayer player{{.date = TestEngineOptions{}.date + 25h, .saveFolder = afterCrash.path()}};
    player.wait(5s);
    EXPECT_EQ(player.panels(), kMenu);
    EXPECT_EQ(GC::game()->coins, coins);
}

TEST(DailyReward, IsNotOfferedInTheFirstRun) {
    // Not a MenuPlayer, whose constructor restarts the game and would end the first run.
    TestPlayer player;
    player.win(5);
    player.enterLevel();
    player.tap("btnClose");
    player.wait(3s);
    EXPECT_EQ(player.panels(), kMenu);
}

TEST(RewardReveal, CanBeClaimedOnceEveryRewardHasSetOffAndATapHurriesThem) {
    MenuPlayer player{8};
    const auto reward = [](int amount) { return GameRewardItem::create(amount, 0, Picture::sprite("coin")); };
    const AchieveUI& reveal = AchieveUI::onShowWithItems({reward(111), reward(222), reward(333)}).play();
    player.wait(500ms);
    EXPECT_FALSE(reveal.btnClaimAll->node().isActive());

    // One tap for each of the three rewards, after which the claim button has to be active without
    // further waiting.
    for (int item = 0; item < 3; ++item) player.tap("btnMakeFaster");
    EXPECT_TRUE(reveal.btnClaimAll->node().isActive());
    EXPECT_TRUE(player.reads("333"));
    player.open("btnClaimAll", kMenu);

    // With no rewards to wait for, the claim button must become usable by itself, or the player
    // would be stuck in the panel.
    AchieveUI::onShowWithItems({}).play();
    player.wait(1s);
    player.open("btnClaimAll", kMenu);
}

}  // namespace
}  // namespace ombrila
