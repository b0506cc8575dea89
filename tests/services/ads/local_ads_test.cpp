#include "platform/local/ads/local_ads.h"

#include "framework/ui/kit/buttons.h"
#include "tests/services/ads/ads_game.h"

namespace ombrila {
namespace {

/// One that has asked for an ad of each kind, and had the time to load them.
struct LocalGame : AdsGame {
    // The setting is captured as a bare pointer, so its text must outlive any later call of the
    // factory.
    explicit LocalGame(const char* setting = "fill", const TestEngineOptions& options = {})
        : AdsGame([setting] { return std::make_unique<LocalAds>(LocalAds::modeNamed(setting)); }, options) {
        ads().requestRewardAd(kVideo);
        ads().requestInterstitialAd(kInterstitial);
        ads().createBanner(kBanner);
        run.runFor(6s);
    }

    static Node* find(std::string_view name) { return engine().scene().platformLayer().findDeep(name); }

    // A failed ASSERT leaves only this helper, not the test that called it. The two frames after
    // the tap give its effects time to show.
    void tap(std::string_view name) {
        const Node* button = find(name);
        ASSERT_NE(button, nullptr) << name;
        run.tap(*button);
        run.runFrames(2);
    }
};

TEST(LocalAds, AVideoPaysOnlyWhenWatchedToItsEnd) {
    // Time away does not count as watching. With 1 s before the absence, 3.9 s after it makes 4.9
    // s and pays nothing, while 4.2 s makes 5.2 s and pays, although a whole minute passed in
    // between. The last row watches 6 s at a stretch and leaves by the other button.
    const struct {
        Duration beforeAbsence;
        Duration afterAbsence;
        const char* button;
        const char* ends;
    } cases[] = {
        {1s, 3900ms, "btnCloseAd", "R- "},
        {1s, 4200ms, "btnCloseAd", "R+ "},
        {6s, 0s, "btnCollectAd", "R+ "},
    };
    for (const auto& [beforeAbsence, afterAbsence, button, ends] : cases) {
        LocalGame game;
        game.showVideo();
        game.run.runFor(beforeAbsence);
        game.run.goAway(1min);
        game.run.runFor(afterAbsence);
        // Even a video watched to its end reports nothing until a button is tapped.
        EXPECT_EQ(game.ends, "");
        game.tap(button);
        EXPECT_EQ(game.ends, ends);
        EXPECT_EQ(LocalGame::find("FullScreenAd"), nullptr);
        EXPECT_FALSE(AdsGame::isFrozen());
    }
}

TEST(LocalAds, AnInterstitialSwallowsTapsUntilItIsClosedAndTheNextOneLoads) {
    LocalGame game;
    int taps = 0;
    auto* behind =
        kit::bareButton(engine().scene().platformLayer(), "behind", {anchor::left, {50, 0}, {90, 90}});
    behind->addOnClickDelegate([&taps] { ++taps; });
    game.showInterstitial();
    game.run.runFor(1s);
    // The tap lands where the button is, but the ad lies over it. The same tap counts once the ad
    // is closed.
    game.tap("behind");
    EXPECT_EQ(taps, 0);
    game.tap("btnCloseAd");
    game.tap("behind");
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(game.ends, "I ");

    // Showing an interstitial uses it up, and the next one has to be there within 31 s of game
    // time.
    EXPECT_FALSE(AdsGame::ads().isInterstitialAdAvailable(kInterstitial));
    EXPECT_TRUE(
        game.run.runUntil([] { return AdsGame::ads().isInterstitialAdAvailable(kInterstitial); }, 31s));
}

TEST(LocalAds, TheSettingMakesLoadsOrShowsFail) {
    for (const std::string setting : {"no-fill", "fail"}) {
        SCOPED_TRACE(setting);
        LocalGame game{setting.c_str()};
        // With "no-fill" nothing ever loads, while with "fail" the video loads and then its show
        // goes wrong. The caller gets the same two endings either way, and the game is not left
        // frozen.
        EXPECT_EQ(AdsGame::ads().isRewardAdAvailable(kVideo), setting == "fail");
        game.showVideo();
        game.run.runFor(100ms);
        game.showInterstitial();
        game.run.runFor(100ms);
        EXPECT_EQ(game.ends, "R- I ");
        EXPECT_FALSE(AdsGame::isFrozen());
        EXPECT_EQ(LocalGame::find("card"), nullptr);
        // A load or a show that fails leaves its reason, kept by kind.
        for (const KPXAdsType kind : {KPXAdsType::AdsReward, KPXAdsType::AdsInterstitial}) {
            EXPECT_NE(AdsGame::ads().getLatestErrorFor(kind), "");
        }
        // A kind with no recorded error gives an empty text.
        EXPECT_EQ(AdsGame::ads().getLatestErrorFor(static_cast<KPXAdsType>(7)), "");
    }
}

TEST(LocalAds, TheBannerLiesBetweenTheHomeBarAndTheWheel) {
    constexpr float kRoomBelowWheel = 140;
    const std::pair<Screen, float> cases[] = {
        {Screen::phone(), 0}, {Screen::tallPhone(), 60}, {Screen::tablet(), 0}};
    for (const auto& [screen, homeBar] : cases) {
        const LocalGame game{"fill", {.screen = screen}};
        const Node* card = LocalGame::find("card");
        ASSERT_TRUE(card && card->isActiveInScene());
        // World y runs from -1 at the bottom to 1 at the top, and this turns it into canvas units:
        // on a canvas 1000 high, -0.9 becomes 50.
        const float centre = (card->worldPosition().y + 1) / 2 * engine().scene().canvas().size().y;
        // On the tall phone the banner has to fit between 60 and 200, on the other two screens
        // between 0 and 140.
        EXPECT_GE(centre - card->size().y / 2, homeBar);
        EXPECT_LE(centre + card->size().y / 2, homeBar + kRoomBelowWheel);

        AdsGame::ads().hideBanner(kBanner);
        // Hiding only switches the node off. It is not destroyed, so the pointer found earlier can
        // still be read.
        EXPECT_FALSE(card->isActiveInScene());
    }
}

}  // namespace
}  // namespace ombrila
