/*
 * Follows the game's own promotion from the server's list to the opened link, and then the sharing
 * of a picture. The promotion tests agree to the terms once, move the clock on, restart, and deal
 * with the advert before the session can start. Links opened on the device are kept over restarts
 * and serve as the record of what was tapped. The list is also fed straight to KPXOurAds to see
 * which entries its parser accepts.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "framework/core/utils/strings.h"
#include "framework/ui/panels/overlay_panels.h"
#include "services/consent/privacy_ui.h"
#include "services/game/share.h"
#include "services/promotion/our_ads.h"
#include "tests/support/services_game.h"

namespace ombrila {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Doubled braces come out as single ones. The game's name is used twice, so each entry opens a
// link of its own.
std::string entry(const std::string& game, const std::string& photo) {
    return fmt::format(R"({{"game": "{0}", "ios": "", "android": "https://store.example/{0}", )"
                       R"("photoAndroid": "{1}", "photoiOS": "", "priority": 1}})",
                       game, photo);
}

struct Promotion : testing::Test {
    void SetUp() override {
        for (const char* path : {"/ads/one.png", "/ads/two.png"}) server.serve(path, {pictureBytes()});
        ASSERT_TRUE(game.startAgreeing()) << "nothing is promoted at the first open";
    }

    void restartAfter(Duration time) {
        // The clock moves first, so the new run already finds the time gone by.
        game.run.clock.advance(time);
        game.restart();
    }

    // The null between the entries is passed over and "two" is still promoted, whereas an
    // incomplete object ends the list.
    CloudServer server{fmt::format(R"({{"ads": [{}, null, {}]}})", entry("one", "ads/one.png"),
                                   entry("two", "ads/two.png"))};
    ServicesGame game{server};
};

TEST_F(Promotion, IsShownOnceADayAndNeverTheSameTwiceInARow) {
    std::string last;
    for (int day = 0; day < 4; ++day) {
        restartAfter(24h);
        ASSERT_TRUE(game.tapWhenShown("adsTexture"));
        ASSERT_TRUE(game.start());
        // exchange() hands back the previous link while storing the new one. On the first day that
        // is the empty string, which differs from any link.
        EXPECT_NE(std::exchange(last, game.run.device.openedLinks.at(day)), game.run.device.openedLinks[day]);
    }
    // Two adverts that never repeat must alternate, so four days give each of them two clicks.
    EXPECT_THAT(game.events(), Contains("our_ads_click_two").Times(2));

    game.run.goAway(1h);
    game.run.runFor(1s);
    EXPECT_EQ(game.root().events.back(), "menu") << "a later session goes on without the component";
    // An hour is less than a day, so the session starts with no advert to tap away.
    restartAfter(1h);
    EXPECT_TRUE(game.start());
}

TEST_F(Promotion, TheSessionGoesOnWhenItIsClosedSwitchedOffOrDamaged) {
    restartAfter(24h);
    ASSERT_TRUE(game.tapWhenShown("btnClose"));
    EXPECT_TRUE(game.start());

    restartAfter(24h);
    KPXGameSettings::alwaysSkipOurAds = true;
    EXPECT_TRUE(game.start());

    // The pictures are kept under the last part of their path, so "ads/one.png" is found in
    // "data/one.png". A single letter is no picture.
    for (const char* name : {"data/one.png", "data/two.png"}) writeAtomically(game.savedFile(name), "x");
    restartAfter(24h);
    EXPECT_TRUE(game.start());
    EXPECT_TRUE(game.run.device.openedLinks.empty());
}

TEST_F(Promotion, ANameFromTheListLeadsOutOfNoFolder) {
    // Start-up may have made requests of its own, so the count is compared with this one and not
    // with zero.
    const std::size_t before = server.requests().size();
    for (const char* photo : {"..", "./.", ".ads.", "ads/", "../player.save", "/etc/passwd"}) {
        KPXOurAds::updateRemoteSettings("[" + entry("bad", photo) + "]");
        game.run.runFrames(3);
        EXPECT_TRUE(KPXOurAds::parse().empty()) << photo;
    }
    game.run.runFrames(3);
    EXPECT_EQ(server.requests().size(), before);
}

TEST_F(Promotion, TheListEndsAtItsFirstIncompleteEntry) {
    const std::string incomplete[] = {
        R"({"game": "x"})",
        strings::replaceAll(entry("x", "ads/two.png"), R"("priority": 1)", R"("priority": 1e39)"),
    };
    for (const std::string& second : incomplete) {
        KPXOurAds::updateRemoteSettings(
            fmt::format("[{}, {}, {}]", entry("one", "ads/one.png"), second, entry("two", "ads/two.png")));
        EXPECT_THAT(KPXOurAds::parse(), ElementsAre(testing::Field(&OurAds::gameName, "one"))) << second;
    }
}

TEST(Share, TheGameGoesOnAsItWasWhetherOrNotTheCaptureWorks) {
    for (const bool captureFails : {false, true}) {
        CloudServer server;
        ServicesGame game{server};
        ASSERT_TRUE(game.startAgreeing());
        KPXAdsPrivacyUI::create()->onShow();
        game.run.runFor(1s);
        game.root().node().add<GCShare>([&] {
            // Runs in the middle of shareAll, when the picture is taken: the open privacy panel
            // must be hidden at that moment. Further down it has to be back.
            EXPECT_FALSE(game.shown("btnAccept"));
            return captureFails ? throw std::runtime_error("no screen") : Bitmap{};
        });

        std::vector<bool> reports;
        GCShare::get()->shareAll("Look!", [&](bool wasShared) { reports.push_back(wasShared); });
        game.run.runFor(1s);
        // There is one report in either case, and it is false even when the capture works.
        EXPECT_THAT(reports, ElementsAre(false));
        EXPECT_EQ(engine().time().scale, 1);
        EXPECT_TRUE(game.shown("btnAccept"));
        EXPECT_FALSE(game.shown(KPXFreezeUI::kName));
    }
}

}  // namespace
}  // namespace ombrila
