/*
 * Runs tweens on a node of a test engine and checks its values at chosen moments. A test builds
 * tweens, lets the engine's clock run, and compares positions, scales and opacity with numbers
 * worked out from the durations. Callbacks write to counters or a log, which shows which of them
 * ran and in what order. Later tests complete, stop or replace tweens halfway, also from inside a
 * callback.
 */
#include <gtest/gtest.h>

#include "engine/tween/tweens.h"
#include "tests/support/test_engine.h"

namespace ombrila {
namespace {

class TweenTest : public testing::Test {
protected:
    TestEngine run;
    // Made from run, which must therefore be declared first.
    Node& node = run.panels().addChild("node");
};

TEST(Ease, EachPassesThroughItsKnownPointsWithoutAJump) {
    const struct {
        Ease ease;
        float atHalf;
    } cases[] = {{Ease::Linear, 0.5f},      {Ease::OutQuad, 0.75f},      {Ease::InCubic, 0.125f},
                 {Ease::OutCubic, 0.875f},  {Ease::InOutCubic, 0.5f},    {Ease::OutQuart, 0.9375f},
                 {Ease::OutExpo, 0.96875f}, {Ease::OutBounce, 0.765625f}};
    for (const auto& [ease, atHalf] : cases) {
        EXPECT_NEAR(eased(ease, 0.5f), atHalf, 1e-5f);
        for (float step = 0; step < 1000; ++step) {
            // Neighbouring samples a thousandth apart may differ by 0.01 at most, which catches a
            // jump where the pieces of a curve such as OutBounce meet.
            ASSERT_NEAR(eased(ease, step / 1000), eased(ease, (step + 1) / 1000), 0.01f) << step;
        }
    }
}

TEST_F(TweenTest, ScaledTweensWaitWhileTimeStandsAndStartFromWhatTheyFindAfterTheirDelay) {
    tween(node).moveTo({200, 0}, 1).ease(Ease::Linear).delay(0.5f);
    tween(node).fadeTo(0, 1).unscaled();
    run.engine().time().scale = 0;
    run.runFor(1010ms);
    EXPECT_EQ(node.opacity, 0);

    // Moved after the tween was built but before its delay ran out. In the next second 0.5 goes to
    // the delay and 0.5 to the move, so x is halfway from 100 to 200, not from 0.
    node.setLocalPosition({100, 0});
    run.engine().time().scale = 1;
    run.runFor(1s);
    EXPECT_NEAR(node.localPosition().x, 150, 0.1f);
}

TEST_F(TweenTest, ALoopedSequenceRewindsAndAPingPongComesBack) {
    int calls = 0;
    bool isDone = false;
    tween(node)
        .ease(Ease::Linear)
        .moveTo({100, 0}, 1)
        .call([&] { ++calls; })
        .wait(1)
        .fadeTo(0, 1)
        .loop(Loop::Restart, 2)
        .onComplete([&] { isDone = true; });
    namedTween(node).scaleTo({3, 3}, 2).ease(Ease::Linear).loop(Loop::PingPong);
    // One pass takes 1 + 1 + 1 = 3 seconds, so this is 0.5 into the second: x is at 50 again and
    // the opacity back at 1. The scale took 2 seconds up to 3 and has come back for 1.5: 3 - 2 *
    // 0.75 = 1.5.
    run.runFor(3500ms);
    EXPECT_NEAR(node.localPosition().x, 50, 0.1f);
    EXPECT_EQ(node.opacity, 1);
    EXPECT_NEAR(node.scale().x, 1.5f, 0.01f);
    EXPECT_FALSE(isDone);
    run.runFor(10s);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(isDone);
}

TEST_F(TweenTest, CompletingJumpsToTheEndAndStoppingReachesOnlyNamedTweens) {
    std::string log;
    Node& child = node.addChild("child");
    tween(node).moveTo({9, 9}, 1).id(1).onComplete([&] { log += "skipped "; });
    tween(node).fadeTo(0, 1).delay(5).id(2).onComplete([&] { log += "run "; });
    tween(child).wait(1).onComplete([&] { log += "unnamed "; });
    namedTween(child).wait(1).onComplete([&] { log += "below "; });
    namedTween(run.panels(), "wait").wait(1).onComplete([&] { log += "byName "; });

    // Without Callbacks::Run the node jumps to the end but "skipped" is never logged. The second
    // call works even though its tween is still in its delay.
    completeTweens(1);
    completeTweens(2, Callbacks::Run);
    // Reaches the child's named tween but not its unnamed one, which goes on and logs.
    stopTweens(node, Reach::WithChildren);
    stopTweens("wait");
    EXPECT_EQ(node.localPosition(), Vec2(9, 9));
    EXPECT_EQ(node.opacity, 0);
    run.runFor(10s);
    EXPECT_EQ(log, "run unnamed ");
}

TEST_F(TweenTest, ACallbackMayCompleteAndStartTweensOfItsOwnIdOrDestroyTheirNode) {
    int completions = 0;
    const Action completeAll = [&] {
        ++completions;
        // Calls itself through the callbacks: the tween of 1 second completes those of 2 and 3,
        // which makes three completions. The tween of 9 seconds is completed too and starts a new
        // one with the same id, which the calls still under way must leave alone, or there would
        // be a fourth.
        completeTweens(7, Callbacks::Run);
    };
    for (const float seconds : {1.0f, 2.0f, 3.0f}) tween(node).wait(seconds).id(7).onComplete(completeAll);
    tween(node).wait(9).id(7).onComplete([&] {
        // The node goes after the wait, so the move never starts and completeAll is not called
        // again.
        tween(node).wait(1).call([&] { node.destroyNow(); }).moveTo({1, 1}, 1).id(7).onComplete(completeAll);
    });
    run.runFor(1100ms);
    EXPECT_EQ(completions, 3);
    run.runFor(10s);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(run.panels().childCount(), 0);
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyBeganEvenWhenTheyOverlapOrAreStopped) {
    for (int punch = 0; punch < 5; ++punch) {
        // Starts every 50 ms while the earlier punch of 400 ms is still running. Taking the
        // punched scale as the new resting scale would make the node end up larger than 1.
        namedTween(node).punchScale({0.2f, 0.2f}, 0.4f);
        run.runFor(50ms);
        EXPECT_GT(node.scale().x, 1.05f);
    }
    run.runFor(1s);
    EXPECT_EQ(node.scale(), Vec2(1, 1));

    namedTween(node).shakePosition({0.01f, 0}, 0.4f);
    run.runFor(30ms);
    EXPECT_NEAR(node.localPosition().x, 6, 1);
    stopTweens(node);
    EXPECT_EQ(node.localPosition(), Vec2(0, 0));
}

TEST_F(TweenTest, TheShakeThatANewOneCutsShortMayDestroyTheirNode) {
    tween(node).shakePosition({0.01f, 0}, 1).onComplete([&] { node.destroyNow(); });
    run.runFor(100ms);
    // Ends the first shake after 100 ms of its second, and that shake's callback destroys the node
    // which this one is meant for. The frames that follow must cope with the missing node.
    tween(node).shakePosition({0.01f, 0}, 1);
    run.runFrames();
    EXPECT_EQ(run.panels().childCount(), 0);
}

}  // namespace
}  // namespace ombrila
