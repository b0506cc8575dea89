/*
 * Runs the game centre on local game services and checks when leaderboards may be updated, which
 * scores are kept and how the sign-in affects both. Requests are answered through callbacks some
 * frames later, so the helpers run three frames before they look at the result. The fixture only
 * builds the game. Each test starts it when it is ready, which leaves room to prepare preferences
 * or a damaged profile first.
 */
#include "services/game/game_center.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/text/text.h"
#include "framework/core/utils/utils.h"
#include "platform/local/local_game_services.h"
#include "tests/support/services_game.h"

namespace ombrila {
namespace {

using testing::ElementsAre;

constexpr const char* kStars = GenLeaderboard::leaderboardStarMaster;

struct GameCenter : testing::Test {
    std::int64_t score() {
        // Stays at -1 when no answer comes, which sets that case apart from a score of 0.
        std::int64_t found = -1;
        KPX::gameCenter()->getLeaderboardScoreFor(kStars, [&](std::int64_t value) { found = value; });
        game.run.runFrames(3);
        return found;
    }

    void submit(const std::string& key, std::int64_t value) {
        // Only answers are recorded, so a submission that is dropped silently leaves no entry.
        KPX::gameCenter()->submitScoreFor(key, value, [this](bool isKept) { results.push_back(isKept); });
        game.run.runFrames(3);
    }

    // Declared before the game, which is built with it and must be destroyed first.
    CloudServer server;
    ServicesGame game{server};
    std::vector<bool> results;
};

TEST_F(GameCenter, UpdatesAreMinutesApartWhateverThePreferenceHolds) {
    // The value lies beyond the range of a 64-bit integer, about 9.2e18, so it cannot simply be
    // converted to one.
    KPX::settingsSave(GCGameCenter::LEADERBOARDS_SAVE_NAME, -1e19f);
    EXPECT_TRUE(GCGameCenter::canUpdateLeaderboards());
    // The call that returned true also noted the time, so asking again at once is refused.
    EXPECT_FALSE(GCGameCenter::canUpdateLeaderboards());
    game.run.clock.advance(10min);
    EXPECT_TRUE(GCGameCenter::canUpdateLeaderboards());

    // An update a year ahead of a clock that was set back waits no longer than one made now.
    constexpr float kYearInMinutes = 365 * 24 * 60;
    KPX::settingsSave(GCGameCenter::LEADERBOARDS_SAVE_NAME,
                      static_cast<float>(KPXUtils::getTimeInMinutes()) + kYearInMinutes);
    EXPECT_FALSE(GCGameCenter::canUpdateLeaderboards());
    game.run.clock.advance(10min);
    EXPECT_TRUE(GCGameCenter::canUpdateLeaderboards());
}

TEST_F(GameCenter, TheBestScoreIsKeptBetweenRunsAndShown) {
    KPX::gameCenter()->showLeaderboardsWithID(kStars);
    ASSERT_TRUE(game.startAgreeing());
    EXPECT_FALSE(game.shown("GameServicesScreen")) << "it was asked for before the sign-in";
    KPX::gameCenter()->showLeaderboardsWithID(kStars);
    game.run.runFrames(2);
    EXPECT_FALSE(game.shown("lValue")) << "there is no score to list";
    ASSERT_TRUE(game.tapWhenShown("btnOK"));

    submit(kStars, 42);
    submit(kStars, 7);
    submit(kStars, 0);
    submit("unknown", 99);
    submit("", 99);
    // Five submissions bring two reports. The lower score is accepted without replacing 42, as the
    // reading after the restart shows.
    EXPECT_THAT(results, ElementsAre(true, true));

    game.restart();
    ASSERT_TRUE(game.start());
    EXPECT_EQ(score(), 42);
    KPX::gameCenter()->showLeaderboardsWithID(kStars);
    // Asked twice on purpose: a single tap on the close button must leave no second screen behind.
    KPX::gameCenter()->showLeaderboardsWithID(kStars);
    game.run.runFrames(2);
    EXPECT_EQ(game.shown("lValue")->get<Text>()->text(), "42");
    ASSERT_TRUE(game.tapWhenShown("btnClose"));
    EXPECT_FALSE(game.shown("GameServicesScreen"));
}

TEST_F(GameCenter, ADamagedProfileIsSetAsideAndAFailedWriteReported) {
    const auto file = game.savedFile(LocalGameServices::kFileName);
    writeAtomically(file, R"({"scores": [)");
    ASSERT_TRUE(game.startAgreeing());
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));

    // A folder with something in it now has the file's name, so the profile can neither be written
    // there nor moved into place.
    create_directories(file / "in the way");
    submit(kStars, 5);
    EXPECT_THAT(results, ElementsAre(false));
    // The score that could not be written is not kept in memory either.
    EXPECT_EQ(score(), 0);
}

TEST_F(GameCenter, AfterARefusalTheGameStartsWithoutSigningIn) {
    KPX::settingsSave(KPXGameCenter::SETTINGS_DONT_ASK_SIGN_AGAIN, 100);
    ASSERT_TRUE(game.startAgreeing());
    EXPECT_FALSE(KPX::gameCenter()->isPlayerConnected());
    EXPECT_EQ(score(), -1);
}

}  // namespace
}  // namespace ombrila
