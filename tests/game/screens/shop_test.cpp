/*
 * Plays the shop through a simulated player and checks what a finished video pays, how long the
 * next one is held back, and that a skipped, missing or failing video pays nothing. Each test
 * builds its own player, opens the shop from the coin counter and lets watchVideo run a video to
 * its end. That helper leaves the player on the menu, so a test that reads the cool-down in the
 * shop opens it again first. Where coins matter, they are compared with the balance taken
 * beforehand.
 */
#include "framework/core/utils/utils.h"
#include "game/screens/shop/ads_button.h"
#include "tests/support/menu_player.h"

namespace ombrila {
namespace {

const Panels kShop{"MainMenuUI", "ShopUI"};

// Needs the shop open. Collecting the reward leads to the menu, not back to the shop.
void watchVideo(MenuPlayer& player) {
    player.waitForVideo();
    player.tap("btnWatchAds");
    player.open("btnCollectAd", kMenu);
}

TEST(Shop, AVideoPaysAndItsCoolDownOutlastsARestart) {
    MenuPlayer player{8};
    const auto coins = GC::game()->coins;
    player.open("coinCounter", kShop);
    watchVideo(player);
    EXPECT_TRUE(player.waitUntil([&] { return player.reads(std::to_string(coins + 20)); }));

    // The cool-down is three minutes. After one of them, and the few seconds since the video, a
    // little under two are left, hence "0:01:".
    player.restart(60s);
    player.settleOn(kMenu);
    EXPECT_EQ(GC::game()->coins, coins + 20);
    player.open("coinCounter", kShop);
    EXPECT_TRUE(player.reads("0:01:"));

    // With the 60 s of the restart this makes 180 s, the whole cool-down.
    player.away(120s);
    watchVideo(player);
    EXPECT_EQ(GC::game()->coins, coins + 40);
}

TEST(Shop, TheCoolDownHoldsPast2038) {
    // By this day the seconds since 1970 have passed 2,147,483,647, the largest signed 32-bit
    // value, so a time kept in such a type would break the cool-down.
    MenuPlayer player{8, {.date = std::chrono::sys_days{std::chrono::year{2038} / 6 / 2} + 10h}};
    player.open("coinCounter", kShop);
    watchVideo(player);
    player.open("coinCounter", kShop);
    EXPECT_TRUE(player.reads("0:02:"));
    EXPECT_FALSE(player.isShown("btnWatchAds"));
}

TEST(Shop, AVideoWatchedAheadOfTheClockCoolsDownFromNow) {
    MenuPlayer player{8};
    // The stored time lies a year ahead, as after a clock that was set back. Counting from it
    // would block videos for a year and three minutes; the wait must be three minutes from now.
    KPX::settingsSave(VelqoAdsButton::LastWatchedShopUI, KPXUtils::getTimeInSeconds() + 365 * 24 * 3600);
    player.open("coinCounter", kShop);
    EXPECT_TRUE(player.reads("0:02:5") || player.reads("0:03:00"));
    EXPECT_TRUE(player.waitUntil([&] { return player.isShown("btnWatchAds"); }, 181s));
}

TEST(Shop, AVideoClosedEarlyPaysNothingAndStartsNoCoolDown) {
    MenuPlayer player{8};
    const auto coins = GC::game()->coins;
    player.open("coinCounter", kShop);
    player.waitForVideo();
    player.tap("btnWatchAds");
    player.skipVideo();
    player.settleOn(kShop);
    EXPECT_EQ(GC::game()->coins, coins);
    EXPECT_FALSE(player.reads("Next video"));
    player.open("btnClose", kMenu);
}

TEST(Shop, AVideoThatIsMissingOrFailsPaysNothingAndTheShopStillCloses) {
    for (const char* ads : {"no-fill", "fail"}) {
        SCOPED_TRACE(ads);
        MenuPlayer player{8, {.settings = {{"ads", ads}}}};
        const auto coins = GC::game()->coins;
        player.open("coinCounter", kShop);
        player.waitForVideo();
        player.tapAtOnce("ShopUI", "btnWatchAds");
        player.settleOn(kShop);
        EXPECT_EQ(GC::game()->coins, coins);
        EXPECT_FALSE(player.reads("Next video"));
        player.open("btnClose", kMenu);
    }
}

TEST(Shop, TheWinScreenSharesItsCoolDown) {
    MenuPlayer player{12};
    player.open("coinCounter", kShop);
    watchVideo(player);
    player.win(1);
    EXPECT_TRUE(
        player.waitUntil([] { return TestPlayer::sees("FinishGameUI") && TestPlayer::reads("0:02:"); }));
    EXPECT_FALSE(player.isShown("btnWatchAds"));
}

TEST(Shop, TheFourthVideoWaitsForTheNextDay) {
    MenuPlayer player{8};
    for (int video = 0; video < 3; ++video) {
        player.open("coinCounter", kShop);
        watchVideo(player);
        // Four minutes outlast the cool-down, so after three rounds it is the daily count alone
        // that holds the fourth video back.
        player.restart(4min);
        player.settleOn(kMenu);
    }
    const auto coins = GC::game()->coins;
    player.open("coinCounter", kShop);
    // The button can still be tapped, but the player stays in the shop and gets a notice, which is
    // gone three seconds later.
    player.open("btnWatchAds", kShop);
    EXPECT_TRUE(player.reads("No more videos today"));
    player.wait(3s);
    EXPECT_FALSE(player.reads("No more videos today"));

    player.restart(24h);
    player.tap("card4");
    player.open("btnClose", kMenu);
    // The new day's gift has raised the balance, so the 20 coins of the video are measured from
    // here.
    const auto withGift = GC::game()->coins;
    EXPECT_GT(withGift, coins);
    player.open("coinCounter", kShop);
    watchVideo(player);
    EXPECT_EQ(GC::game()->coins, withGift + 20);
}

}  // namespace
}  // namespace ombrila
