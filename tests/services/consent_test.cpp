/*
 * Covers what the game records about its player and when it may do so, then the dialog that asks
 * for a rating. The consent tests walk through the notice and the question by tapping their
 * buttons, and read the recorded events back from the analytics file. The analytics tests begin
 * after consent with that file removed, so they see only their own events. The rating test
 * collects the callbacks in a list, which shows that each request ends in one of them.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "framework/core/utils/strings.h"
#include "platform/local/analytics_file.h"
#include "services/analytics/analytics.h"
#include "services/rating/rating.h"
#include "tests/support/services_game.h"

namespace ombrila {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Consent, IsAskedOnceAndNothingIsRecordedWithoutIt) {
    // Both answers let the game start and both outlast the restart. They differ in the flag and in
    // the events, of which a refusal leaves none.
    for (const bool allows : {true, false}) {
        CloudServer server;
        ServicesGame game{server};
        EXPECT_FALSE(game.start()) << "it waits at the notice";
        ASSERT_TRUE(game.tapWhenShown("btnAccept"));
        EXPECT_FALSE(game.start()) << "it waits at the question";
        // Up to this point the player has not answered, so even the opening of the game must not
        // have been written down.
        EXPECT_THAT(game.events(), IsEmpty());
        ASSERT_TRUE(game.tapWhenShown(allows ? "btnYES" : "btnNO"));
        ASSERT_TRUE(game.start());
        EXPECT_FALSE(game.shown("MainUIPanel"));

        game.restart();
        ASSERT_TRUE(game.start());
        EXPECT_EQ(KPX::conf()->isTrackingEnabled, allows);
        const std::vector<std::string> recorded{"firstappopen", "openingthegame", "successopeningthegame"};
        EXPECT_EQ(game.events(), allows ? recorded : std::vector<std::string>{});
    }
}

TEST(Consent, OnAndroidIsGrantedAtFirstAndARefusalThenStands) {
    CloudServer server;
    ServicesGame game{server, {.platform = Platform::Android}};
    ASSERT_TRUE(game.tapWhenShown("btnAccept"));
    // Accepting the notice is enough here: no question is answered, and the flag is set all the
    // same.
    ASSERT_TRUE(game.start());
    EXPECT_TRUE(KPX::conf()->isTrackingEnabled);

    KPX::conf()->isTrackingEnabled = false;
    // An hour away begins a second session, which must not grant the consent again.
    game.run.goAway(1h);
    game.run.runFor(1s);
    EXPECT_EQ(KPX::conf()->sessions, 2);
    EXPECT_FALSE(KPX::conf()->isTrackingEnabled);
}

// Start-up writes events of its own, so the file is deleted before each test. Its path comes from
// the game, which therefore has to be declared above it.
struct Analytics : testing::Test {
    void SetUp() override {
        ASSERT_TRUE(game.startAgreeing());
        std::filesystem::remove(file);
    }

    CloudServer server;
    ServicesGame game{server};
    const std::filesystem::path file = game.savedFile(AnalyticsFile::kFileName);
};

TEST_F(Analytics, AnEventHasItsNameTidiedAndTheDefaultsFirst) {
    // Capitals become small, the hyphen and the space become underscores, and the dot is dropped.
    KPX::analytics()->track("A-b c.d", {{"ads", "mine"}});
    const Json event = Json::parse(*readFile(file));
    EXPECT_EQ(event.at("name"), "a_b_cd");
    // The parameters are a list of pairs and not a map: "ads" appears twice, the default first and
    // the caller's value after it, and neither replaces the other.
    const EventParameters parameters{
        {"user_country", KPX::country()}, {"session_number", "1"}, {"ads", "0"}, {"ads", "mine"}};
    EXPECT_EQ(event.at("parameters").get<EventParameters>(), parameters);
}

TEST_F(Analytics, AdsAreCountedInEveryBuildButSentOnlyFromARelease) {
    KPX::analytics()->logRewardAds("DAILY_FREE_HINT");
    // From here on the build counts as a test build. The second ad raises the counter to 2 but
    // adds no event.
    KPXGameSettings::versionType = KPXVersionType::Test;
    KPX::analytics()->logInterstitialAds("UNLIMITED");
    EXPECT_THAT(game.events(), ElementsAre("successRewardAds"));
    EXPECT_EQ(KPX::conf()->adsWatched, 2);
}

TEST_F(Analytics, ADailyEventIsSentOnceADay) {
    // The clock stands at 0, 1 and 25 hours when the event is logged. The second call falls on the
    // same day as the first and is dropped, which leaves two events.
    for (const auto wait : {0h, 1h, 24h}) {
        game.run.clock.advance(wait);
        KPX::analytics()->cloudAnalytics->logEventUnique("Daily visit");
    }
    EXPECT_THAT(game.events(), ElementsAre("daily_visit", "daily_visit"));
}

TEST_F(Analytics, TheFileKeepsTheNewestWholeLinesWithinItsCap) {
    // A second writer on the same file, with a cap of 1000 bytes. The size is checked after every
    // event, so the file may not grow past the cap even for a moment between two of them.
    AnalyticsFile small{file, 1000};
    small.setCollectionEnabled(true);
    for (int number = 0; number < 100; ++number) {
        small.logEvent(std::to_string(number), {});
        ASSERT_LE(file_size(file), 1000U);
    }
    // Making room must drop only the oldest lines: several events remain, and the newest is among
    // them.
    EXPECT_GT(game.events().size(), 3U);
    EXPECT_EQ(game.events().back(), "99");
}

TEST(Rating, CallsExactlyOneOfItsThreeActions) {
    CloudServer server;
    ServicesGame game{server};
    ASSERT_TRUE(game.startAgreeing());
    std::vector<std::string> ends;
    const auto ask = [&] {
        KPXLibBridge::onRateApplication([&](bool rated) { ends.emplace_back(rated ? "rated" : "declined"); },
                                        [&] { ends.emplace_back("error"); });
    };

    ask();
    ASSERT_TRUE(game.tapWhenShown("btnYES"));
    ask();
    // The question from the call before is still open, so this one ends in an error at once and
    // leaves that question standing. The tap on "btnNO" then answers the earlier call, which is
    // why "error" comes before "declined".
    ask();
    ASSERT_TRUE(game.tapWhenShown("btnNO"));
    // With an empty helper there is nothing to ask with, and the request ends in an error without
    // a dialog.
    KPXLibBridge::setRatingHelper({});
    ask();
    EXPECT_THAT(ends, ElementsAre("rated", "error", "declined", "error"));
    EXPECT_EQ(engine().scene().platformLayer().findDeep("btnYES"), nullptr);
}

}  // namespace
}  // namespace ombrila
