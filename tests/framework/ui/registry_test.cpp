/*
 * Checks how panels are created, found by name and removed, and how the freeze and loading
 * overlays behave. Tests register templates, create panels from them and compare the returned
 * pointers, the log and the list of active panels. Several do this in the middle of a destruction,
 * a failure or a walk over the panels, where a stale entry would show.
 */
#include "framework/ui/panels/overlay_panels.h"
#include "tests/framework/ui/ui_game.h"

namespace ombrila {
namespace {

TEST(Registry, MakesAPanelOnceUntilItIsDestroyed) {
    UiGame game;
    engine().templates().add("SpyPanel", [](Node& root) { root.add<SpyPanel>(); });
    const auto create = [] {
        // The function given to create runs before the panel's own hooks and only when a panel is
        // really made: the second call returns the same panel and adds no second "init".
        return KPXGuiPanelInterface::create<SpyPanel>(
            [](SpyPanel& panel) { panel.events.emplace_back("init"); });
    };
    const Handle<SpyPanel> first = create();
    EXPECT_EQ(create(), first.get());
    EXPECT_EQ(first->events, (Events{"init", "awake", "inside", "localize"}));
    EXPECT_EQ(first->node().size(), game.run.panels().size());

    // The panel is retired at once but its object lives until frames run, so create already makes
    // a new one while first can still be used.
    first->destroyUI();
    const Handle<SpyPanel> second = create();
    EXPECT_NE(second.get(), first.get());
    // Destroying the retired panel again must not strike out its successor, which goes by the same
    // name.
    first->destroyUI();
    game.run.runFrames();
    EXPECT_FALSE(first);
    EXPECT_EQ(KPX::findUI("SpyPanel"), second.get());
}

TEST(Registry, AFailedCreationIsLoggedAndLeavesNothingBehind) {
    UiGame game;
    engine().templates().add("Empty", [](Node&) {});
    engine().templates().add("Throwing", [](Node& root) {
        root.add<SpyPanel>().during = [](const std::string&) { throw std::runtime_error("broken"); };
    });
    // A panel of another type already holds this name, so creating a SpyPanel under it has to
    // fail.
    game.panel<VelqoPanel>("Taken", [](VelqoPanel&, Node&) {});
    engine().templates().add("Taken", [](Node& root) { root.add<SpyPanel>(); });
    // With an empty path the template is looked up by name: "Empty" and "Throwing" are found that
    // way, "DialogUI" is not.
    const struct {
        const char* path;
        const char* name;
        const char* logged;
    } cases[] = {
        {"", "DialogUI", "Path for object is empty/null!!! Add prefab for: DialogUI"},
        {"UI/Gone", "Gone", "(Gone)Prefab doesn't exist - fatal error! UI/Gone"},
        {"", "Empty", "Did you forget to add specyfic main class for object? - Empty"},
        {"", "Throwing", "create (, Throwing) - Erorr try catch !!"},
        {"", "Taken", "create (, Taken) - Erorr try catch !!"},
    };
    for (const auto& [path, name, logged] : cases) {
        EXPECT_EQ(KPX::create<SpyPanel>(path, name), nullptr) << name;
        EXPECT_TRUE(game.console.has(logged)) << name;
        // The one that remains is "Taken", made before the loop.
        EXPECT_EQ(game.run.panels().childCount(), 1) << name;
        EXPECT_EQ(KPX::getAllActivePanels().size(), 1U) << name;
    }
}

TEST(Registry, AWalkSurvivesPanelsThatComeAndGo) {
    const struct {
        const char* hook;
        void (*walk)();
    } cases[] = {{"hide", KPX::hideAllIfExist}, {"localize", [] { KPX::conf()->updateLanguage("French"); }}};
    for (const auto& row : cases) {
        UiGame game;
        SpyPanel& first = game.dialog("First");
        SpyPanel& second = game.dialog("Second");
        SpyPanel& third = game.dialog("Third");
        // Drops the "localize" noted at creation, so the one expected below comes from the walk.
        third.events.clear();
        // Runs in the middle of the walk: two of three panels go and four come, which leaves 1 + 4
        // = 5. The third must still be visited, exactly once.
        first.during = [&](const std::string&) {
            first.destroyUI();
            second.node().destroyNow();
            for (const char* name : {"A", "B", "C", "D"}) game.dialog(name).onShow();
        };
        row.walk();
        game.run.runFrames();
        EXPECT_EQ(third.events, (Events{row.hook}));
        EXPECT_EQ(KPX::getAllActivePanels().size(), 5U);
    }
}

TEST(Overlays, StayInFrontUntilTheyAreHidden) {
    UiGame game;
    auto& freeze = game.panel<KPXFreezeUI>("FreezeUI", [](KPXFreezeUI&, Node&) {});
    KPX::startFreezeUI();
    SpyPanel& later = game.dialog();
    later.onShow();
    game.run.runFrames();
    EXPECT_GT(freeze.node().siblingIndex(), later.node().siblingIndex());

    // Stopped and started again before a frame has run: the later call wins and the overlay stays.
    KPX::stopFreezeUI();
    KPX::startFreezeUI();
    game.run.runFrames();
    EXPECT_TRUE(freeze.node().isActive()) << "the last word holds";
    KPX::stopFreezeUI();
    game.run.runFrames();
    EXPECT_FALSE(freeze.node().isActive());

    auto& waiting = game.panel<KPXWaitingUI>("WaitingUI", [](KPXWaitingUI& panel, Node& root) {
        panel.animatedLogo = &root.addChild("logo", false);
    });
    KPX::startLoadingScreen();
    EXPECT_TRUE(KPX::isADSLoadingWaitingScreen() && waiting.animatedLogo->isActiveInScene());
    KPX::stopLoadingScreen();
    EXPECT_FALSE(KPX::isADSLoadingWaitingScreen());
}

}  // namespace
}  // namespace ombrila
