/*
 * Checks the scene tree through Spies that log their callbacks and can act inside one of them, by
 * destroying, moving, throwing or starting a routine. The logs show the life of a component: awake
 * once, enabled and disabled in pairs, started in its first frame, destroyed last. The layout
 * tests compare positions with values worked out by hand.
 */
#include <gmock/gmock.h>

#include "engine/base/errors.h"
#include "engine/widgets/grid_layout.h"
#include "tests/support/test_engine.h"

namespace ombrila {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

/// Writes down its callbacks, and acts in one of them.
class Spy final : public Component {
public:
    explicit Spy(Log& log, std::string actsIn = {}, Action action = {})
        : log_(log), actsIn_(std::move(actsIn)), action_(std::move(action)) {}

private:
    // Logged before the action runs, so the entry is there even if the action throws or destroys
    // this component's tree.
    void note(const std::string& callback) {
        log_.push_back(callback);
        if (callback == actsIn_) action_();
    }
    void whenAwake() override { note("wake"); }
    void whenEnabled() override { note("enable"); }
    void whenStarted() override { note("start"); }
    void eachFrame() override { note("update"); }
    void afterFrame() override { note("late"); }
    void whenDisabled() override { note("disable"); }
    void whenDestroyed() override { note("destroy"); }

    Log& log_;
    std::string actsIn_;
    Action action_;
};

TEST(Scene, AComponentWakesWithItsLastAncestorAndGoesAtTheEndOfTheFrame) {
    Log log;
    TestEngine run;
    Node& parent = run.panels().addChild("parent", false);
    const Handle<Spy> spy = parent.addChild("child").add<Spy>(log);
    run.runFrames();
    EXPECT_THAT(log, ElementsAre());

    // Waking happens once, at the first activation, while enable and disable follow each switch.
    // The start waits for the next frame.
    parent.setActive(true);
    parent.setActive(false);
    parent.setActive(true);
    // Takes effect at the end of the frame, so the handle is still valid here and the component
    // gets one whole frame before it goes.
    parent.destroy();
    EXPECT_TRUE(spy);
    run.runFrames(2);
    EXPECT_FALSE(spy);
    EXPECT_THAT(log, ElementsAre("wake", "enable", "disable", "enable", "start", "update", "late", "disable",
                                 "destroy"));
}

TEST(Scene, AnyCallbackMayDestroyTheTreeThatItIsIn) {
    for (const char* callback : {"wake", "enable", "start", "update", "late", "disable", "destroy"}) {
        Log own;
        Log sibling;
        TestEngine run;
        const Handle<Node> parent = run.panels().addChild("parent", false);
        Node& child = parent->addChild("child");
        // The raw pointer is captured by value, because the action may run while the tree is
        // already being taken down.
        child.add<Spy>(own, callback, [node = parent.get()] { node->destroyNow(); });
        parent->addChild("sibling").add<Spy>(sibling);

        parent->setActive(true);
        run.runFrames();
        // Nothing disables or destroys the child during a plain frame, so for those two callbacks
        // the tree is still here and has to be brought down by hand.
        if (parent) child.destroyNow();
        run.runFrames();

        EXPECT_FALSE(parent) << callback;
        for (const Log& log : {own, sibling}) {
            EXPECT_EQ(std::ranges::count(log, "destroy"), std::ranges::count(log, "wake")) << callback;
            EXPECT_EQ(std::ranges::count(log, "disable"), std::ranges::count(log, "enable")) << callback;
            // A sibling that had not woken when the tree went has an empty log, which is fine.
            EXPECT_TRUE(log.empty() || log.back() == "destroy") << callback;
        }
    }
}

TEST(Scene, ACallbackThatThrowsIsReportedAndTheFrameGoesOn) {
    Log thrower;
    Log next;
    Log errors;
    TestEngine run;
    setErrorHandler([&](std::string_view what) { errors.emplace_back(what); });
    run.panels().addChild("a").add<Spy>(thrower, "update", [] { throw std::runtime_error("broken"); });
    run.panels().addChild("b").add<Spy>(next);
    run.runFrames();
    // Reported once, with the exception's own text. The second node comes after the thrower, so
    // its update shows that the frame was not cut short.
    EXPECT_THAT(errors, ElementsAre("broken"));
    EXPECT_THAT(next, testing::Contains("update"));
}

TEST(Scene, ARoutineStepsOnceAFrameUntilItsNodeIsHidden) {
    Log log;
    int steps = 0;
    TestEngine run;
    Node& node = run.panels().addChild("host");
    Spy* host = nullptr;
    // The action runs in the first frame, after host has been set. Three steps in three frames
    // mean that the routine takes its first step in the frame that starts it.
    host = &node.add<Spy>(log, "start", [&] { host->startRoutine([&] { return ++steps > 0; }); });
    run.runFrames(3);
    EXPECT_EQ(steps, 3);

    node.setActive(false);
    // A hidden node refuses a routine without running a step. Showing the node again neither
    // resumes the old routine nor repeats the start, so the count stays at 3.
    EXPECT_FALSE(host->startRoutine([&] { return ++steps > 0; }));
    node.setActive(true);
    run.runFrames(3);
    EXPECT_EQ(steps, 3);
}

TEST(Layout, TheCanvasGrowsOnOneAxisAndIsTwoWorldUnitsHigh) {
    // The canvas is never smaller than 750 by 1334: a taller screen adds height, a wider one adds
    // width. Whatever its height in units, its top is at y = 1 in the world.
    const struct {
        Screen screen;
        Vec2 canvas;
    } cases[] = {
        {Screen::phone(), {750, 1334}}, {Screen::tallPhone(), {750, 1624}}, {Screen::tablet(), {1000, 1334}}};
    for (const auto& [screen, canvas] : cases) {
        TestEngine run{{.screen = screen}};
        EXPECT_LE(glm::distance(run.panels().size(), canvas), 1);
        EXPECT_FLOAT_EQ(run.panels().addChild("top").place(anchor::top, {0, 0}, {0, 0}).worldPosition().y, 1);
    }
}

TEST(Layout, AnchorsPivotsAndOffsetsAgree) {
    TestEngine run;
    Node& parent = run.panels().addChild("parent").place(anchor::center, {0, 0}, {400, 200});
    // Insets are left, top, right, bottom: 400 - 10 - 30 is 360 and 200 - 20 - 40 is 140. The
    // pivot, the top left corner, is at (-200 + 10, 100 - 20) from the parent's centre. In
    // offsetMax insets from the right and top are negative.
    Node& child = parent.addChild("child").setPivot(anchor::topLeft).stretch({10, 20, 30, 40});
    EXPECT_EQ(child.size(), Vec2(360, 140));
    EXPECT_EQ(child.localPosition(), Vec2(-190, 80));
    EXPECT_EQ(child.offsetMin(), Vec2(10, 40));
    EXPECT_EQ(child.offsetMax(), Vec2(-30, -20));

    parent.setSize({600, 200}).setScale(2).setRotation(90);
    EXPECT_EQ(child.size(), Vec2(560, 140));
    // In the wider parent the pivot is at (-290, 80). Doubled that is (-580, 160), and a quarter
    // turn anticlockwise takes (x, y) to (-y, x).
    const Vec2 expected = run.toWorld({-160, -580});
    EXPECT_LT(glm::distance(child.worldPosition(), expected), 1e-5f);
    child.setParentKeepingPlace(run.panels());
    EXPECT_LT(glm::distance(child.worldPosition(), expected), 1e-5f);
    EXPECT_EQ(run.panels().find("child"), &child);
    // A node cannot be moved into its own descendant, as that would close a loop in the tree.
    EXPECT_THROW(run.panels().setParent(child), std::logic_error);
}

TEST(Layout, AGridFillsLinesWithTheActiveChildren) {
    TestEngine run;
    Node& node = run.panels().addChild("grid").setSize({250, 400});
    auto& grid = node.add<GridLayout>();
    // Two cells of 100 with a gap of 20 take 220 of the 250; a third does not fit. The lines are
    // 110 apart with the last centred at -150, resting on the bottom edge at -200.
    grid.spacing = {20, 10};
    grid.alignment = anchor::bottom;
    for (const char* name : {"a", "hidden", "b", "c"}) node.addChild(name);
    node.find("hidden")->setActive(false);
    run.runFrames();
    EXPECT_EQ(node.find("a")->localPosition(), Vec2(-60, -40));
    // b takes the second place because the hidden child before it uses none. c starts its line at
    // the left instead of being centred in it.
    EXPECT_EQ(node.find("b")->localPosition(), Vec2(60, -40));
    EXPECT_EQ(run.panels().find("grid/c")->localPosition(), Vec2(-60, -150));
}

TEST(Scene, ATreeThatIsDestroyedWhileItIsBeingHiddenIsDisabledFirst) {
    Log first;
    Log second;
    TestEngine run;
    Node& parent = run.panels().addChild("parent");
    parent.addChild("first").add<Spy>(first, "disable", [&] { parent.destroyNow(); });
    parent.addChild("second").add<Spy>(second);
    parent.setActive(false);
    // The second child had not been reached by the hiding when the tree was destroyed, and still
    // gets its disable, exactly once, before the end.
    EXPECT_THAT(second, ElementsAre("wake", "enable", "disable", "destroy"));
}

TEST(Scene, AChildThatIsTakenOutOfADyingTreeLivesOn) {
    Log own;
    Log rescued;
    TestEngine run;
    Node& parent = run.panels().addChild("parent");
    Node& child = parent.addChild("child");
    parent.add<Spy>(own, "destroy", [&] { child.setParent(run.panels()); });
    child.add<Spy>(rescued);
    parent.destroyNow();
    // Disabled together with the tree, the child is enabled again under its new, active parent. It
    // does not wake a second time and is not destroyed.
    EXPECT_THAT(rescued, ElementsAre("wake", "enable", "disable", "enable"));
}

}  // namespace
}  // namespace ombrila
