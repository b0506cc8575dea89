/*
 * Feeds presses, moves and releases to the engine's Pointer and reads the outcome from a log that
 * Spy components write. Positions are given in canvas units from the centre and turned into world
 * positions by the fixture's helpers, while direct calls to hitTest() take world positions. The
 * same strokes also drive a button and a scroll view, whose clicks and content position are
 * checked.
 */
#include "engine/input/pointer.h"

#include <gmock/gmock.h>

#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "tests/support/test_engine.h"

namespace ombrila {
namespace {

class Spy final : public Component, public PointerListener {
public:
    explicit Spy(std::string& log) : log_(log) {}

private:
    // Entries join event and node name, as in ">A pressA ", so one string comparison covers both
    // which events came and their order.
    void note(const char* event) { log_ += event + node().name() + " "; }
    void whenPressed(const PointerEvent& /*event*/) override { note("press"); }
    void whenReleased(const PointerEvent& /*event*/) override { note("release"); }
    void whenClicked(const PointerEvent& /*event*/) override { note("click"); }
    void whenEntered(const PointerEvent& /*event*/) override { note(">"); }
    void whenLeft(const PointerEvent& /*event*/) override { note("<"); }

    std::string& log_;
};

class PointerTest : public testing::Test {
protected:
    Node& disc(Node& parent, const char* name, Vec2 position) {
        Node& node = parent.addChild(name).place(anchor::center, position, {100, 100});
        node.hitArea = HitArea::round();
        node.add<Spy>(log);
        return node;
    }
    void press(Vec2 at, Pointer::Finger finger = 0) { pointer.press(run.toWorld(at), finger); }
    void move(Vec2 at, Pointer::Finger finger = 0) { pointer.move(run.toWorld(at), finger); }
    void release(Vec2 at, Pointer::Finger finger = 0) { pointer.release(run.toWorld(at), finger); }

    /// A view 400 high over 2000 of content, with a disc in the middle of the view.
    Node& scrollingContent() {
        Node& view = run.panels().addChild("view").setSize({400, 400});
        // With its top edge at the view's top, the content's centre is at -800. The disc at 800
        // then sits at 0, and the one at 500 sits at -300, below the view's edge at -200 and so
        // clipped.
        Node& content =
            view.addChild("content").setPivot(anchor::top).place(anchor::top, {0, -1000}, {400, 2000});
        view.add<ScrollView>().content = &content;
        disc(content, "A", {0, 800});
        disc(content, "Clipped", {0, 500});
        return content;
    }

    // Declared before the engine, because the Spies in its tree hold a reference to it.
    std::string log;
    TestEngine run;
    Pointer& pointer = run.engine().pointer();
};

TEST_F(PointerTest, AFastStrokeEntersEverythingOnItsWayAndIsReleasedWhereItBegan) {
    disc(run.panels(), "C", {200, 0});
    disc(run.panels(), "A", {-200, 0});
    // Off the line of the stroke by 45, but within the radius of 50. The discs are added in
    // another order than they are crossed, so the log's order can only come from the path.
    disc(run.panels(), "B", {0, 45});
    press({-200, 0});
    // No move is sent in between: the release itself has to sweep the way from A to C. It goes to
    // A, and there is no click because the finger is no longer there.
    release({200, 0});
    EXPECT_EQ(log, ">A pressA <A >B <B >C releaseA <C ");
}

TEST_F(PointerTest, OnlyTheFrontmostShownAreaIsHit) {
    Node& back = disc(run.panels(), "back", {0, 0});
    Node& front = disc(run.panels(), "front", {0, 0});
    EXPECT_EQ(pointer.hitTest({0, 0}), &front);
    // Inside the 100 by 100 box but about 64 from the centre, so outside the round area.
    EXPECT_EQ(pointer.hitTest(run.toWorld({45, 45})), nullptr);
    front.setScale(0);
    EXPECT_EQ(pointer.hitTest({0, 0}), &back);

    Node& label = back.addChild("label").stretch();
    label.hitArea = HitArea::box();
    // The label is hit but listens to nothing, so the press goes up to its parent.
    EXPECT_EQ(pointer.pressTargetAt(run.toWorld({45, 45})), &back);
    // Shuts out the children too: the label also lies under this point.
    back.catchesPointer = false;
    EXPECT_EQ(pointer.hitTest({0, 0}), nullptr);
}

TEST_F(PointerTest, ASecondFingerDisturbsNothingAndLosingTheWindowEndsTheStroke) {
    disc(run.panels(), "A", {-200, 0});
    disc(run.panels(), "B", {200, 0});
    press({-200, 0}, 1);
    press({200, 0}, 2);
    move({210, 0}, 2);
    release({210, 0}, 2);
    EXPECT_EQ(log, ">A pressA ");
    // Ends the first finger's stroke with a release and no click; its real release then adds
    // nothing.
    run.engine().setFocused(false);
    release({-200, 0}, 1);
    EXPECT_EQ(log, ">A pressA releaseA <A ");
}

TEST_F(PointerTest, AButtonThatShrinksUnderTheFingerIsClickedButOneThatIsCoveredIsNot) {
    int clicks = 0;
    run.panels().addChild("backdrop").stretch().hitArea = HitArea::box();
    Node& button = run.panels().addChild("button").setSize({100, 100});
    button.add<Button>().onClick = [&] { ++clicks; };
    press({49, 0});
    button.setScale(0.92f);
    // At 0.92 the button reaches only to 46, so the finger is over the backdrop. That lies behind
    // the button and does not count as covering it, unlike the sheet added on top below.
    release({49, 0});
    EXPECT_EQ(clicks, 1);

    press({0, 0});
    run.panels().addChild("cover").stretch().hitArea = HitArea::box();
    release({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ADragScrollsAndCancelsTheClickThenCoastsAndStaysWithinTheEnds) {
    Node& content = scrollingContent();
    EXPECT_EQ(pointer.hitTest(run.toWorld({0, -300})), nullptr);
    press({0, 0});
    // Five units are too few for a drag, so this is still a click.
    release({0, 5});
    EXPECT_THAT(std::exchange(log, ""), testing::HasSubstr("clickA"));

    press({0, 0});
    for (int step = 1; step <= 10; ++step) {
        move({step, 15 * step});
        run.runFrames();
    }
    release({10, 150});
    // The drag has taken the stroke away from the disc, so it got its release without a click, and
    // the later release adds nothing.
    EXPECT_EQ(log, ">A pressA releaseA <A ");
    EXPECT_LT(glm::distance(content.anchoredPosition(), Vec2(0, 150)), 0.01f);
    run.runFor(3s);
    // 150 came from the finger; the rest is coasting.
    EXPECT_GT(content.anchoredPosition().y, 500);

    pointer.wheel({0, 0}, -100);
    // The end is the content's height less the view's, 2000 - 400.
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 1600);
    press({0, -150});
    release({0, 150});
    // A drag may pull the content past its end, and it springs back after the release.
    EXPECT_GT(content.anchoredPosition().y, 1650);
    run.runFor(1s);
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 1600);
}

TEST_F(PointerTest, AStrokeWhoseReleaseNeverComesDoesNotReachIntoTheNext) {
    disc(run.panels(), "A", {-200, 0});
    disc(run.panels(), "B", {200, 0});
    press({-200, 0});
    // The second press first closes the open stroke, with a release but no click for A.
    press({200, 0});
    release({200, 0});
    EXPECT_EQ(log, ">A pressA releaseA <A >B pressB releaseB clickB <B ");

    // A window can be touched without having the focus.
    run.engine().setFocused(false);
    press({-200, 0});
    run.goAway(1s);
    EXPECT_FALSE(pointer.isDown());
}

}  // namespace
}  // namespace ombrila
