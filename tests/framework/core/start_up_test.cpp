/*
 * Checks how a game starts: the steps added with addStartAction run in their order, then comes the
 * session and then the first screen. A step that throws, a missing connection or a step that waits
 * for allowActionGoNext stops the chain, and the events noted by the root show how far it came.
 * Steps must be added before goGame, and the clock moves only when the test runs the game on. The
 * user ID tests at the end use games of their own.
 */
#include <gmock/gmock.h>

#include "framework/core/jobs/thread.h"
#include "tests/support/test_game.h"

namespace ombrila {
namespace {

using testing::ElementsAre;

class StartUp : public testing::Test {
protected:
    explicit StartUp(TestGame::Assemble assemble = {}) : game({}, std::move(assemble)) {}

    // The pointer is kept and read when the step runs, so the text has to outlive the call, as a
    // literal does.
    Action note(const char* event) {
        return [this, event] { root.events.emplace_back(event); };
    }
    void go() {
        root.goGame();
        game.run.runFor(1s);
    }

    TestGame game;
    // Declared after the game, since it refers to the root inside it.
    TestRoot& root = game.root();
};

/// With the remote settings awaited, so that their go-ahead is spent before the test's own steps.
class WorkerSteps : public StartUp {
protected:
    WorkerSteps() : StartUp([](Node& node) { node.add<TestRoot>().waitsForRemoteSettings = true; }) {}
};

TEST_F(StartUp, StepsThenTheSessionThenTheFirstScreen) {
    root.addStartAction(note("one"));
    root.addStartAction(note("two"));
    root.holdsSessions = true;
    root.goGame();
    // The chain sets off 200 ms after goGame: nothing has happened at 190, and ten more bring both
    // steps and the session.
    game.run.runFor(190ms);
    EXPECT_THAT(root.events, ElementsAre());
    game.run.runFor(10ms);
    EXPECT_THAT(root.events, ElementsAre("one", "two", "fresh session"));
    EXPECT_EQ(KPXGameSettings::KPXStatus.get(), "Initializing game...");

    // A held session keeps the first screen back for as long as it lasts. finishSession counts and
    // saves it, and the screen follows 50 ms later, so not yet at 40.
    game.run.runFor(1s);
    EXPECT_FALSE(KPXGameSettings::isGameStarted);
    const auto savesBefore = KPX::conf()->saveSync;
    root.finishSession();
    EXPECT_EQ(KPX::conf()->sessions, 1);
    EXPECT_EQ(KPX::conf()->saveSync, savesBefore + 1);
    game.run.runFor(40ms);
    EXPECT_EQ(root.events.back(), "fresh session");
    game.run.runFor(10ms);
    EXPECT_EQ(root.events.back(), "first screen");
    EXPECT_THAT(game.console.failures(), ElementsAre());
}

TEST_F(StartUp, NoInternetStopsItUntilARestartSkipsTheCheck) {
    KPXGameSettings::isInternet = false;
    go();
    // True runs the connection check again and ends at the same place. False skips it, so the
    // start succeeds although the connection is still missing.
    root.restartGoGame(true);
    EXPECT_THAT(root.events, ElementsAre("no internet", "no internet"));
    EXPECT_EQ(game.console.count("Stop starting the game"), 2);

    root.restartGoGame(false);
    game.run.runFor(1s);
    EXPECT_THAT(root.events, ElementsAre("no internet", "no internet", "fresh session", "first screen"));
}

TEST_F(StartUp, AStepThatThrowsEndsTheChain) {
    root.addStartAction([] { throw std::runtime_error("broken"); });
    root.addStartAction(note("later"));
    go();
    EXPECT_THAT(root.events, ElementsAre());
    EXPECT_TRUE(game.console.has("Stopped with exception"));
}

TEST_F(WorkerSteps, OneThatThrowsEndsTheChain) {
    // The false sends the step to a worker, and the true makes the chain wait for a go-ahead.
    root.addStartAction(KPX::forceEndAppOpening, false, true);
    go();
    // The go-ahead comes after the step has thrown, and must not bring the ended chain back to
    // life.
    root.allowActionGoNext();
    game.run.runFor(1s);
    EXPECT_THAT(root.events, ElementsAre());
    EXPECT_TRUE(game.console.has("Stop starting the game from thread"));
}

TEST_F(WorkerSteps, OnlyOneThatWaitsHoldsTheChain) {
    // This worker sleeps for 300 ms, but the chain does not wait for it. Only the third step
    // holds, until allowActionGoNext is called.
    root.addStartAction([] { KPXThread::wait(300); }, false, false);
    root.addStartAction(note("not held"));
    root.addStartAction([] { KPX::updateStatus("waiting"); }, false, true);
    go();
    EXPECT_THAT(root.events, ElementsAre("not held"));
    EXPECT_EQ(KPXGameSettings::KPXStatus.get(), "waiting");
    root.allowActionGoNext();
    game.run.runFor(1s);
    EXPECT_THAT(root.events, ElementsAre("not held", "fresh session", "first screen"));
}

TEST_F(WorkerSteps, QuittingEndsOneThatIsStillWaiting) {
    // Nobody gives this step its go-ahead, so the quit itself has to end the wait. Neither a
    // session nor a screen may follow.
    root.addStartAction([] {}, false, true);
    go();
    engine().quit();
    EXPECT_THAT(root.events, ElementsAre("quit"));
}

TEST_F(StartUp, ASecondRootRemovesItself) {
    // The handle turns empty when the second root takes its whole node away, while the first stays
    // the instance and is the only one to log a start.
    const Handle<Node> second = engine().scene().objects().addChild("Second");
    second->add<TestRoot>();
    game.run.runFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(KPX::instance(), &root);
    EXPECT_EQ(game.console.count("START KPX GAME"), 1);
}

TEST_F(WorkerSteps, TheRemoteSettingsAreAwaited) {
    root.goGame();
    // By this time a start that awaits nothing has already reached its session. Here it takes
    // longer, and goes on without a go-ahead from the test.
    game.run.runFor(200ms);
    EXPECT_THAT(root.events, ElementsAre());
    game.run.runFor(1s);
    EXPECT_THAT(root.events, ElementsAre("fresh session", "first screen"));
}

TEST(UserID, IsMadeOfThePlatformTheDeviceTheTimeAndChance) {
    // The clock stands at 1749988800, and the device is "0123-4567-89ab".
    const std::pair<Platform, const char*> cases[] = {
        {Platform::Desktop, "KPX_DSK_0123474998880[a-zA-Z0-9]{8}"},
        {Platform::Android, "KPX_AND_0123474998880[a-zA-Z0-9]{8}"},
        {Platform::iOS, "KPX_IOS_0123474998880[a-zA-Z0-9]{8}"},
        {Platform::Editor, "WRONG_UNIQUE_ID"},
    };
    for (const auto& [platform, pattern] : cases) {
        TestGame game{{.platform = platform}};
        EXPECT_THAT(KPX::UniqueID(), testing::MatchesRegex(pattern));
    }
}

TEST(UserID, IsReplacedOnlyWhenTooShort) {
    TestGame game;
    // Without an identifier no real ID can be made, so a replaced ID is easy to tell by the fixed
    // text.
    game.run.device.identifier.clear();
    // Six characters are enough to keep a saved ID, five are not.
    for (const auto& [saved, used] : {std::pair{"123456", "123456"}, std::pair{"12345", "WRONG_UNIQUE_ID"}}) {
        KPX::conf()->userID = saved;
        game.restart();
        EXPECT_EQ(KPX::UniqueID(), used);
    }
}

}  // namespace
}  // namespace ombrila
