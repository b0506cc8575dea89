/*
 * Takes a game through pauses, absences and its quit, and checks the order of the events its root
 * notes. An absence is played by goAway, which pauses the game, moves the clock and resumes;
 * frames must then run before the later session shows up. Session counts and the time of the last
 * connection check are saved, so some tests restart the game to see them again. The last test
 * looks at what a quit does to calls and workers that are still pending.
 */
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "framework/core/files/files_utils.h"
#include "framework/core/jobs/thread.h"
#include "framework/core/utils/utils.h"
#include "platform/http/curl_client.h"
#include "tests/support/test_game.h"
#include "tests/support/test_server.h"

namespace ombrila {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Sessions, ASmallGameLivesThroughAStoppedStartAndTwoSessionsToItsQuit) {
    TestGame game;
    TestRoot& root = game.root();
    KPXGameSettings::isInternet = false;
    root.goGame();
    game.run.runFor(1s);
    EXPECT_THAT(root.events, ElementsAre("no internet"));
    EXPECT_FALSE(KPXGameSettings::isGameStarted);

    KPXGameSettings::isInternet = true;
    // True repeats the connection check, which passes now that the flag is set, and the start goes
    // on from there.
    root.restartGoGame(true);
    game.run.runFor(1s);
    // Eleven minutes are over the time out, so the return opens the second session of this run.
    game.run.goAway(11min);
    game.run.runFor(1s);
    EXPECT_EQ(KPX::conf()->sessions, 2);
    engine().quit();
    EXPECT_THAT(root.events, ElementsAre("no internet", "fresh session", "first screen", "inactive", "active",
                                         "later session", "menu", "quit"));

    // A restart alone opens no session. The count stays at 2 until the game is started.
    game.restart();
    EXPECT_EQ(KPX::conf()->sessions, 2);
    EXPECT_FALSE(KPXGameSettings::isFirstOpen);
}

TEST(Sessions, APauseDuringStartUpChangesNothing) {
    TestGame game;
    // The start has not been asked for yet, so the pause must neither stop the time nor store a
    // session time nor reach the hooks.
    engine().setPaused(true);
    EXPECT_EQ(engine().time().scale, 1);
    EXPECT_FALSE(engine().preferences().has("session_time"));
    EXPECT_THAT(game.root().events, ElementsAre());
}

TEST(Sessions, ThePauseStopsTimeAndIsLoggedAtOnce) {
    TestGame game;
    ASSERT_TRUE(game.start());
    engine().setPaused(true);
    EXPECT_TRUE(KPXGameSettings::isInBackground);
    EXPECT_EQ(engine().time().scale, 0);
    // Read without a flush: this entry must not wait in the buffer, because a platform may end a
    // paused app without another call.
    EXPECT_THAT(*readFile(KPXFilesUtils::pathOf("log.log")), HasSubstr(" | I: Going to the background\n"));
    engine().setPaused(false);
    EXPECT_FALSE(KPXGameSettings::isInBackground);
    EXPECT_EQ(engine().time().scale, 1);
}

TEST(Sessions, OnlyAnAbsenceOverTheTimeOutStartsANewOne) {
    TestGame game;
    ASSERT_TRUE(game.start());
    game.root().events.clear();
    // Ten minutes are exactly the time out and still belong to the same session.
    game.run.goAway(10min);
    EXPECT_EQ(KPX::conf()->sessions, 1);
    EXPECT_TRUE(KPXGameSettings::isFirstOpen);

    game.run.goAway(11min);
    // Checked before any further frame runs: the new start time is set on the return itself, while
    // the events of the session follow later.
    EXPECT_EQ(game.root().getCurrentSessionStartTime(), KPXUtils::getTimeInSecondsAsInt());
    EXPECT_FALSE(KPXGameSettings::isFirstOpen);
    game.run.runFor(1s);
    EXPECT_THAT(game.root().events,
                ElementsAre("inactive", "active", "inactive", "active", "later session", "menu"));

    game.restart();
    ASSERT_TRUE(game.start());
    EXPECT_EQ(KPX::conf()->sessions, 3);
}

TEST(Sessions, ReturnsCheckTheConnectionAtMostOnceAMinute) {
    TestGame game;
    ASSERT_TRUE(game.start());
    const auto checkedAfter = [&](Duration away) {
        game.run.goAway(away);
        game.run.runFrames(2);
        return KPX::settingsGet("lastInternetCheck", 0);
    };
    // The times add up from here: after 59 seconds no check is due, and one second more makes it
    // 60 and brings a new one.
    const int first = checkedAfter(1s);
    EXPECT_EQ(first, KPXUtils::getTimeInSecondsAsInt());
    EXPECT_EQ(checkedAfter(59s), first);
    EXPECT_EQ(checkedAfter(1s), first + 60);

    // A stored time that lies ahead of the clock must not hold checks back until the clock has
    // caught up. The next return checks and stores the true time, 1 second after the last check at
    // first + 60.
    KPX::settingsSave("lastInternetCheck", first + 100'000);
    EXPECT_EQ(checkedAfter(1s), first + 61) << "the clock was set back";
}

TEST(Sessions, AFailingPauseHookIsLogged) {
    struct Failing : TestRoot {
        void onGameIsInactive(int /*sceneId*/) override { throw std::runtime_error("broken"); }
    };
    TestGame game{{}, [](Node& node) { node.add<Failing>(); }};
    ASSERT_TRUE(game.start());
    engine().setPaused(true);
    // The flag is set although the hook threw, so a broken hook does not leave the game believing
    // it is in front.
    EXPECT_TRUE(KPXGameSettings::isInBackground);
    EXPECT_THAT(*readFile(KPXFilesUtils::pathOf("log.log")),
                HasSubstr("E: The pause handler failed fatally"));
}

TEST(Sessions, QuittingDropsPendingCallsAndEndsWorkersThatSleepOrWaitOnTheNetwork) {
    TestServer server;
    server.serve("/silent", {.delivery = TestServer::Reply::Delivery::Never});
    TestGame game;
    ASSERT_TRUE(game.start());
    const auto mustNotRun = [] { ADD_FAILURE(); };
    // Both start as true, so a false at the end proves that the worker got out of its wait with a
    // refusal and did not just never run.
    bool sleptThrough = true;
    bool gotAnswer = true;
    KPXThread::onPostStart(100, mustNotRun);
    KPXThread::onStart([&] { sleptThrough = KPXThread::wait(3'600'000); }, mustNotRun);
    KPXThread::onStart(
        [&] {
            gotAnswer = CurlClient{}.get(server.url("/silent"), {1h, 10}).succeeded();
        },
        mustNotRun);
    // This call belongs to a component, and dropping it leaves a message in the console, which is
    // counted at the end.
    KPXThread::onPostStart(game.run.panels().addChild("Panel").add<Component>(), 100, mustNotRun);
    // The quit has to meet the second worker inside its request, so the test goes on only once the
    // server has received it.
    server.awaitRequests(1);

    // Were a worker deaf to the stop, this would wait for an hour.
    engine().quit();
    // The workers have ended by the time quit returns, which is why their results can be read
    // here.
    EXPECT_FALSE(sleptThrough);
    EXPECT_FALSE(gotAnswer);
    EXPECT_EQ(game.root().events.back(), "quit");
    game.run.runFor(1s);
    EXPECT_EQ(game.console.count("Foce closing thread"), 1) << "the panel's call, once";
}

}  // namespace
}  // namespace ombrila
