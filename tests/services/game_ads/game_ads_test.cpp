/*
 * Plays the game's ad rules against local ads, on an engine without screens, and judges them by
 * what a player would notice. The fixture starts the game and waits until a rewarded video is
 * loaded. Its helpers then ask GameAds for an ad, let game time pass, tap the close button and
 * return the outcome. Settings and the player's progress outlast restart(), so a test can tell a
 * rule of the session from one that is saved.
 */
#include "services/game/game_ads.h"

#include <gtest/gtest.h>

#include "framework/ui/panels/overlay_panels.h"
#include "platform/local/local_services.h"
#include "services/game/game_settings.h"
#include "tests/support/model_game.h"

namespace ombrila {
namespace {

/// The game's rules over the local ads, without screens.
class GameAdsTest : public testing::Test {
protected:
    GameAdsTest() { start(); }

    void start() {
        // start() runs again after restart(), so the template is registered anew each time, before
        // the root wakes.
        engine().templates().add(KPXFreezeUI::kName, [](Node& root) { root.add<KPXFreezeUI>(); });
        wakeRoot([](Node& node) {
            node.add<ScreenlessRoot>();
            node.add<GCGameSettings>();
            addLocalAds(node);
        });
        KPX::instance()->goGame();
        awaitVideo();
    }
    void restart() {
        run.restart();
        start();
    }
    void awaitVideo() {
        ASSERT_TRUE(
            run.runUntil([] { return GameAds::get()->isRewardAdAvailable(AdId::DefaultRewards); }, 40s));
    }

    /// Watches whatever ad comes up for that long and closes it. Returns whether there was one.
    bool watchFor(Duration time) {
        // The time passes even when no ad came up, so a refused request also moves the clock on.
        run.runFor(time);
        const Node* close = engine().scene().platformLayer().findDeep("btnCloseAd");
        if (close) run.tap(*close);
        run.runFrames(2);
        // Ad or no ad, the game must be running at normal speed again afterwards.
        EXPECT_EQ(engine().time().scale, 1);
        return close != nullptr;
    }

    bool balloonVideoPays(Duration watched) {
        std::vector<bool> ends;
        const auto end = [&ends](bool isEarned) { ends.push_back(isEarned); };
        // A second tap follows at once unless the first was already answered, as a refusal is.
        // Both share one callback, and the count below must still be one.
        for (int tap = 0; tap < 2 && ends.empty(); ++tap) {
            GameAds::get()->showRewardedAds(AdId::Rewards_InGameBallon, AdsInfo::ALLOW_BALLOON_DAILY, end,
                                            25);
        }
        watchFor(watched);
        awaitVideo();
        EXPECT_EQ(ends.size(), 1U);
        return ends.at(0);
    }

    bool showsInterstitialAfter(Duration pause) {
        run.runFor(pause);
        int ends = 0;
        GameAds::get()->showInterstitialAds(AdId::Interstitial_CloseShop, AdsInfo::DAILY_INTESTITIAL_FOR_SHOP,
                                            [&ends] { ++ends; });
        const bool wasShown = watchFor(1s);
        // The callback has to run exactly once whether the ad was shown or refused, since the game
        // waits for it to go on.
        EXPECT_EQ(ends, 1);
        return wasShown;
    }

    bool showsBannerAt(int level) {
        GC::activeLevel = {level, false};
        GameAds::get()->updateBannerVisibility();
        run.runFor(1s);
        const Node* card = engine().scene().platformLayer().findDeep("card");
        // A card that was never made and one that is merely inactive both count as hidden.
        return card && card->isActiveInScene();
    }

    ConsoleRecorder console;
    TestEngine run;
};

TEST_F(GameAdsTest, AVideoWatchedToItsEndPaysAndCountsOnce) {
    const std::int64_t coins = player().coins;
    EXPECT_FALSE(balloonVideoPays(1s));
    EXPECT_TRUE(balloonVideoPays(6s));
    EXPECT_TRUE(balloonVideoPays(6s));
    restart();
    EXPECT_FALSE(balloonVideoPays(6s));
    // Two videos paid 25 each. The one closed after a second neither paid nor used up the
    // allowance, and the refusal after the restart shows that the count is saved.
    EXPECT_EQ(player().coins, coins + 50);
}

TEST_F(GameAdsTest, InterstitialsSpareNewPlayersAndKeepTheirSpacingAndCap) {
    player().unlockAllLevels();
    EXPECT_FALSE(showsInterstitialAfter(3min)) << "the first session";
    restart();
    EXPECT_FALSE(showsInterstitialAfter(0s)) << "just after the start";
    player().lockAllLevels();
    EXPECT_FALSE(showsInterstitialAfter(3min)) << "before level 10";

    player().unlockAllLevels();
    // No further wait is needed: the time had already passed, and only the locked levels were in
    // the way.
    EXPECT_TRUE(showsInterstitialAfter(0s));
    // With the second spent watching, this request comes about 171 s after the last ad and is
    // refused. The next comes at about 182 s and is granted, so the refusal did not start the
    // spacing again.
    EXPECT_FALSE(showsInterstitialAfter(170s));
    EXPECT_TRUE(showsInterstitialAfter(10s));
    EXPECT_FALSE(showsInterstitialAfter(3min)) << "the cap";
}

TEST_F(GameAdsTest, TheBannerShowsFromLevelSixOn) {
    EXPECT_FALSE(showsBannerAt(5));
    EXPECT_TRUE(showsBannerAt(6));
    EXPECT_TRUE(showsBannerAt(7));
    EXPECT_FALSE(showsBannerAt(2));
    EXPECT_TRUE(showsBannerAt(6));
}

}  // namespace
}  // namespace ombrila
