/*
 * Checks the life of a panel: creation, entry, exit, result and destruction, with tabs and timed
 * waits on top. A test makes a game, takes a hidden panel from it, calls onShow or one of the
 * closing calls, then lets a stretch of game time pass and compares what happened. SpyPanel
 * appends the name of a hook to its events list when the hook runs, so most order checks compare
 * that list. Closing calls are refused while an entry is still running, so tests let it finish
 * before they close the panel.
 */
#include "engine/base/errors.h"
#include "framework/ui/controls/tab_bar.h"
#include "tests/framework/ui/ui_game.h"

namespace ombrila {
namespace {

TEST(Panel, IsPreparedOnceAndEntersOnTime) {
    UiGame game;
    SpyPanel& panel = game.dialog();
    // Taking the list with std::exchange leaves it empty, so the next comparison sees only what
    // happened since.
    EXPECT_EQ(std::exchange(panel.events, {}), (Events{"awake", "inside", "localize"}));
    EXPECT_FALSE(panel.isVisible());

    // The game's time stands still here, yet the entry below ends after 350 ms: panel animations
    // must not depend on the time scale.
    engine().time().scale = 0;
    panel.overrideInAnimation(Animation::FromTop, 0.35f)
        .onShowLateUpdateDelegate([&] { panel.events.emplace_back("late callback"); })
        .onShowEndAnimationDelegate([&] { panel.events.emplace_back("entered"); })
        .onShow();
    // No frame has run yet, so onShow itself must put the card at its starting point above the
    // screen; otherwise it would flash in the middle first.
    EXPECT_EQ(panel.card().localPosition(), (Vec2{0, 2001}));
    game.run.runFor(10ms);
    EXPECT_EQ(panel.events, (Events{"update"}));
    // 10 + 330 = 340 ms, just short of the 350 ms entry: the panel still counts as Showing and
    // turns down onOK. The next 10 ms complete it.
    game.run.runFor(330ms);
    EXPECT_EQ(panel.getPanelState(), KPXPanelState::Showing);
    EXPECT_FALSE(panel.onOK());
    game.run.runFor(10ms);
    EXPECT_FALSE(panel.isWorking());
    EXPECT_NEAR(panel.card().localPosition().y, 0, 0.01);
    EXPECT_EQ(std::exchange(panel.events, {}), (Events{"update", "late", "late callback", "entered"}));

    panel.onShow();
    game.run.runFor(1s);
    EXPECT_EQ(std::exchange(panel.events, {}), (Events{"update"})) << "a visible panel is only refreshed";

    // No time passes between these three calls, so "update" between the two "hide" notes shows
    // that the update hook runs inside onShow. The late hook and the end of the entry come
    // afterwards, and the last onHide cancels them.
    panel.onHide();
    panel.onShow();
    panel.onHide();
    game.run.runFor(1s);
    EXPECT_EQ(panel.events, (Events{"hide", "update", "hide"})) << "a hide drops what the show had pending";
}

TEST(Panel, EntryLastsAsLongAsItsLongestPart) {
    const struct {
        bool isAnimated;
        // What the panel's own onAnimation returns, in milliseconds. The entry lasts as long as
        // the longer of this and the 350 ms override: 600 gives 600 ms, 100 gives 350 ms.
        int ownEntryMs;
        Duration expected;
    } cases[] = {{true, 0, 350ms}, {true, 600, 600ms}, {false, 0, 20ms}, {true, 100, 350ms}};
    UiGame game;
    SpyPanel& panel = game.dialog();
    panel.overrideInAnimation(Animation::ScaleIn, 0.35f);
    for (const auto& row : cases) {
        panel.ownEntryMs = row.ownEntryMs;
        // Holds for one show only: the fourth row expects 350 ms again, though nothing switches
        // the animation back on after the third.
        if (!row.isAnimated) panel.disableAnimation();
        const Duration start = game.run.clock.now();
        panel.onShow();
        ASSERT_TRUE(game.run.runUntil([&] { return !panel.isWorking(); }));
        EXPECT_EQ(game.run.clock.now() - start, row.expected);
        panel.onHide();
    }
}

TEST(Panel, ReportsItsResultOnceAfterItIsHidden) {
    const struct {
        bool (*close)(SpyPanel&);
        KPXButtonType result;
    } cases[] = {{[](SpyPanel& panel) { return panel.onOK(); }, KPXButtonType::DialogOK},
                 {[](SpyPanel& panel) { return panel.onNO(); }, KPXButtonType::DialogCancel},
                 {[](SpyPanel& panel) { return panel.onClose(); }, KPXButtonType::DialogClose}};
    UiGame game;
    SpyPanel& panel = game.dialog();
    std::vector<KPXButtonType> results;
    // Set once for the three rows, so the delegate has to outlive a close and serve the next show
    // as well.
    panel.overrideOutAnimation(Animation::ToLeft, 0.2f).setDelegate([&](KPXButtonType result) {
        EXPECT_FALSE(panel.isVisible());
        results.push_back(result);
    });
    for (const auto& row : cases) {
        panel.onShow();
        game.run.runFor(20ms);
        EXPECT_TRUE(row.close(panel));
        // The first call has started the exit, so a second one is refused and cannot produce a
        // second result.
        EXPECT_FALSE(row.close(panel));
        // The exit takes 200 ms. At 190 ms nothing has been reported; the next 10 ms hide the
        // panel and then deliver the result.
        game.run.runFor(190ms);
        EXPECT_TRUE(results.empty());
        game.run.runFor(10ms);
        EXPECT_EQ(std::exchange(results, {}), std::vector{row.result});
    }
}

TEST(Panel, EveryEntryAfterEveryExitEndsInPlainSight) {
    using enum KPXGuiPanelInterface::Animation;
    UiGame game;
    SpyPanel& panel = game.dialog();
    for (const Animation exit : {FadeOut, ToTop, ToBottom, ToLeft, ToRight, ScaleOut}) {
        for (const Animation entry : {None, FadeIn, FromTop, FromBottom, ScaleIn, FromLeft, FromRight}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(exit) << " then " << static_cast<int>(entry));
            // The close at the end of a pass prepares the next one: this show starts from whatever
            // that exit left behind. A ScaleIn after a FadeOut, for instance, must still end fully
            // opaque.
            panel.overrideOutAnimation(exit, 0.05f).overrideInAnimation(entry, 0.05f).onShow();
            // 60 ms outlasts the 50 ms animations set above, so the values are read at rest.
            game.run.runFor(60ms);
            EXPECT_EQ(panel.node().opacity, 1);
            EXPECT_EQ(panel.card().scale(), (Vec2{1, 1}));
            EXPECT_NEAR(glm::length(panel.card().worldPosition()), 0, 1e-4);
            ASSERT_TRUE(panel.onClose());
            game.run.runFor(60ms);
        }
    }
}

TEST(Panel, AnInterruptedExitStillAnswersItsOwnOpener) {
    for (const bool isHiddenFirst : {true, false}) {
        SCOPED_TRACE(isHiddenFirst ? "hidden, then shown" : "shown while it closes");
        UiGame game;
        SpyPanel& panel = game.dialog();
        Events answers;
        // Replaces the delegate and then shows the panel. When the first exit is still running,
        // the answer it owes must go to the old delegate and not to the new one. The 20 ms let the
        // entry end, so that the following onOK is accepted.
        const auto openFor = [&](const char* opener) {
            panel.setDelegate([&answers, opener](KPXButtonType) { answers.emplace_back(opener); }).onShow();
            game.run.runFor(20ms);
        };
        panel.overrideOutAnimation(Animation::ToTop, 0.3f);

        openFor("first");
        panel.onOK();
        if (isHiddenFirst) panel.onHide();
        openFor("second");
        game.run.runFor(1s);
        EXPECT_TRUE(panel.isVisible());
        EXPECT_EQ(answers, (Events{"first"}));

        // Destroyed while its exit runs: the second opener must still get its answer, and get it
        // once.
        panel.onOK();
        panel.destroyUI();
        game.run.runFor(1s);
        EXPECT_EQ(answers, (Events{"first", "second"}));
    }
}

TEST(Panel, MayBeHiddenOrDestroyedFromItsOwnHooks) {
    UiGame game;
    for (const char* hook : {"update", "late"}) {
        SpyPanel& panel = game.dialog();
        panel.during = [&](const std::string& event) {
            // onHide notes "hide" and so calls this function again; without the test on the event
            // it would call itself without end.
            if (event == hook) panel.onHide();
        };
        panel.onShow();
        game.run.runFor(50ms);
        EXPECT_FALSE(panel.isVisible() || panel.isWorking()) << hook;

        panel.during = [&](const std::string& event) {
            // Here the panel goes away while its own hook is still on the call stack.
            if (event == hook) panel.node().destroyNow();
        };
        panel.onShow();
        game.run.runFor(50ms);
        // The panel reference is dead by now, so the panel is looked up by name.
        EXPECT_EQ(KPX::findUI("Dialog"), nullptr) << hook;
    }
}

TEST(Panel, DialogSwallowsTapsMeantForWhatLiesBehindIt) {
    UiGame game;
    int taps = 0;
    VelqoButton* behind =
        kit::roundButton(game.run.panels(), "btnBack", "icon_back", {anchor::topLeft, {60, -60}});
    behind->addOnClickDelegate([&] { ++taps; });
    SpyPanel& dialog = game.dialog();
    dialog.btnClose->addOnClickDelegate([&] { dialog.onClose(); });
    dialog.onShow();
    game.run.tap(behind->node());
    EXPECT_EQ(taps, 0);

    game.run.tap(dialog.btnClose->node());
    game.run.runFor(50ms);
    // The same button answers once the dialog has gone, which shows that the zero above was the
    // dialog's doing and not a dead button.
    game.run.tap(behind->node());
    EXPECT_EQ(taps, 1);
}

TEST(Panel, TabsBringTheirPageToTheFrontAndAreRemembered) {
    UiGame game;
    SpyPanel& panel = game.panel("Tabs", [](SpyPanel& owner, Node& root) {
        owner.tabBar = &root.addChild("bar").add<VelqoTabBarProvider>();
        Node& pages = kit::group(root, "pages");
        for (const char* name : {"0", "1", "2"}) {
            // Buttons and pages are matched by index, so both lists must be filled in the same
            // order. The pages start inactive.
            owner.tabBar->tabButtons.push_back(
                &owner.tabBar->node().addChild(name).add<VelqoTabButtonScript>());
            owner.tabBar->guiViews.push_back(&pages.addChild(name, false).add<SpyPanel>());
        }
    });
    const auto expectPage = [&](int page) {
        game.run.runFor(50ms);
        EXPECT_EQ(panel.getOpenedTab(), page);
        // With three pages, index 2 is the last sibling, the one in front.
        EXPECT_EQ(panel.getTab(page)->node().siblingIndex(), 2);
        EXPECT_TRUE(panel.getTab(page)->isActiveAndEnabled() && !panel.getTab(page)->isWorking());
        for (int tab = 0; tab < 3; ++tab) EXPECT_EQ(panel.getTabButtonAt(tab)->btnState, tab == page);
    };
    panel.openTab(1);
    expectPage(1);
    panel.getTabButtonAt(0)->changeButtonState();
    expectPage(0);
    // On a panel that is already open, openTab(2) leaves page 0 where it is. Hiding and showing
    // the panel keeps that page too.
    panel.openTab(2);
    expectPage(0);
    panel.onHide();
    panel.onShow();
    expectPage(0);
    EXPECT_EQ(panel.getTab(2)->getParent(), &panel);
    EXPECT_EQ(panel.getTab(3), nullptr);
}

TEST(Panel, EachPanelHasItsOwnPendingWait) {
    UiGame game;
    SpyPanel& first = game.dialog("First");
    SpyPanel& second = game.dialog("Second");
    first.onShow();
    second.onShow();
    Events calls;
    // Replacing a wait runs its callback early: "replaced" is there after 150 ms, long before its
    // 5 seconds are up. A cleared wait, by contrast, never calls back.
    first.tweenWait(5, [&] { calls.emplace_back("replaced"); });
    first.tweenWait(0.2f, [&] { calls.emplace_back("waited"); });
    second.tweenWait(0.1f, [&] { calls.emplace_back("cleared"); });
    second.clearTweenWait();
    game.run.runFor(150ms);
    EXPECT_EQ(calls, (Events{"replaced"}));
    game.run.runFor(10s);
    EXPECT_EQ(calls, (Events{"replaced", "waited"}));
    EXPECT_FALSE(first.isTweenWaiting());

    first.tweenWait(5, [&] { calls.emplace_back("dropped by the hide"); });
    first.onHide();
    first.onShow();
    // A new wait would run the callback of one still pending, so the unchanged list proves that
    // the hide really dropped it.
    first.tweenWait(5, {});
    EXPECT_EQ(calls, (Events{"replaced", "waited"}));
}

TEST(Panel, StillOpensAndClosesWhenItsOwnAnimationsFail) {
    class Clumsy : public VelqoPanel {
        int onAnimation() override { throw std::runtime_error("no entry"); }
        int onAnimationHide() override { throw std::runtime_error("no exit"); }
    };
    // Declared before the game and so destroyed after it, which keeps the handler's reference good
    // until the game is gone.
    Events errors;
    UiGame game;
    setErrorHandler([&](std::string_view what) { errors.emplace_back(what); });
    auto& panel = game.panel<Clumsy>("Clumsy", [](Clumsy&, Node&) {});
    panel.onShow();
    game.run.runFor(50ms);
    EXPECT_TRUE(panel.onClose());
    game.run.runFor(50ms);
    EXPECT_FALSE(panel.node().isActive());
    EXPECT_EQ(errors, (Events{"no entry", "no exit"}));
}

}  // namespace
}  // namespace ombrila
