#include "services/game/game_ads.h"
#include "tests/game/screens/menu_player.h"

namespace ombrila {
namespace {

const Panels kShop{"MainMenuUI", "ShopUI"};

void startVideo(MenuPlayer& player) {
    ASSERT_TRUE(
        player.waitUntil([] { return GameAds::get()->isRewardAdAvailable(AdId::Rewards_ShopUI); }, 60s));
    player.wait(100ms);
    player.tap("btnWatchAds");
}

void watchVideo(MenuPlayer& player) {
    startVideo(player);
    player.open("btnCollectAd", kMenu);
}

TEST(Shop, AVideoPaysAndItsCoolDownOutlastsARestart) {
    MenuPlayer player{8};
    const auto coins = GC::game()->coins;
    player.open("coinCounter", kShop);
    watchVideo(player);
    EXPECT_TRUE(player.waitUntil([&] { return player.reads(std::to_string(coins + 20)); }));

    player.restart(60s);
    player.settleOn(kMenu);
    EXPECT_EQ(GC::game()->coins, coins + 20);
    player.open("coinCounter", kShop);
    EXPECT_TRUE(player.reads("0:01:"));

    player.away(120s);
    watchVideo(player);
    EXPECT_EQ(GC::game()->coins, coins + 40);
}

TEST(Shop, AVideoClosedEarlyPaysNothingAndStartsNoCoolDown) {
    MenuPlayer player{8};
    const auto coins = GC::game()->coins;
    player.open("coinCounter", kShop);
    startVideo(player);
    player.open("btnCloseAd", kShop);
    EXPECT_EQ(GC::game()->coins, coins);
    EXPECT_FALSE(player.reads("Next video"));
    player.open("btnClose", kMenu);
}

TEST(Shop, TheFourthVideoWaitsForTheNextDay) {
    MenuPlayer player{8};
    for (int video = 0; video < 3; ++video) {
        player.open("coinCounter", kShop);
        watchVideo(player);
        player.restart(4min);
        player.settleOn(kMenu);
    }
    const auto coins = GC::game()->coins;
    player.open("coinCounter", kShop);
    player.open("btnWatchAds", kShop);
    EXPECT_TRUE(player.reads("No more videos today"));
    player.wait(3s);
    EXPECT_FALSE(player.reads("No more videos today"));

    player.restart(24h);
    player.tap("card4");
    player.open("btnClose", kMenu);
    const auto withGift = GC::game()->coins;
    EXPECT_GT(withGift, coins);
    player.open("coinCounter", kShop);
    watchVideo(player);
    EXPECT_EQ(GC::game()->coins, withGift + 20);
}

}  // namespace
}  // namespace ombrila
