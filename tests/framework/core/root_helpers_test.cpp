/*
 * Checks the helpers that games reach through the root and its neighbours: stored preferences, the
 * contact mail, scenes, singletons, a service for panel actions, the placing of panels and the
 * lookup of dialog buttons. Most of them need a running TestGame, whose fake device, console and
 * frames show the effect. What is put off to a later frame becomes visible only after the test has
 * run frames.
 */
#include <limits>

#include <gmock/gmock.h>

#include "framework/core/interface_root.h"
#include "framework/core/redux_service.h"
#include "framework/core/singleton.h"
#include "tests/support/test_game.h"

namespace ombrila {
namespace {

TEST(RootPreferences, KeepTheThreeKindsAndRefuseOthers) {
    TestGame game;
    KPX::settingsSave("int", std::int64_t{7});
    KPX::settingsSave("float", 0.5f);
    KPX::settingsSave("text", "été");
    KPX::settingsSave("gone", 1);
    KPX::settingsDelete("gone");
    // Nothing is stored under an empty name, and a record is refused with a message instead of
    // being turned into text.
    KPX::settingsSave("", 1);
    KPX::settingsSave("record", TestConfig{});
    KPX::settingsSave("long", std::int64_t{1} << 40);
    // The refused value must not touch the stored one, so 0.5 is still there at the end.
    KPX::settingsSave("float", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(game.console.has("Unknown type! TestConfig for name record"));
    EXPECT_TRUE(game.console.has("The preference float cannot hold nan"));

    // A second Preferences object reads the file itself, which shows that the values are on the
    // disk while the game is still running.
    const Preferences onDisk{engine().saveFolder() / Preferences::kFileName};
    EXPECT_EQ(onDisk.getInt("int", 0), 7);
    EXPECT_EQ(KPX::settingsGet("int", std::int64_t{0}), 7);
    EXPECT_EQ(onDisk.getLong("long", 0), std::int64_t{1} << 40);
    // The type of the default decides how the value is read. 1 << 40 does not fit an int, so the
    // default comes back and not a cut number.
    EXPECT_EQ(KPX::settingsGet("long", -1), -1) << "too large for an int";
    EXPECT_FALSE(onDisk.has("gone") || onDisk.has("") || onDisk.has("record"));
    EXPECT_EQ(KPX::settingsGet("float", 0.0f), 0.5f);
    EXPECT_EQ(KPX::settingsGet("text", ""), "été");
}

TEST(ContactMail, EscapesTheTitleAndTheBody) {
    TestGame game;
    // These characters have a meaning in a link: a bare & would begin another field and cut the
    // body short. They have to arrive as %2B, %20 and %26.
    game.run.device.model = "A+B &c";
    KPX::sendContactUsEmail("My idea", "help@example.org");
    const std::string link = game.run.device.openedLinks.at(0);
    EXPECT_THAT(link,
                testing::StartsWith("mailto:help@example.org?subject=My%20idea&body=%0A%0A%0A%0A%0A%0A%0A%0A"
                                    "Developer%20Info%0ADevice%20Model%3A%20A%2BB%20%26c%0ASystem"));
    EXPECT_THAT(link, testing::EndsWith("%0AResSize%3A%20750x1334%0A%0A"));
}

TEST(Scenes, ALoadedSceneReplacesTheLastOne) {
    TestGame game;
    // The scene number is part of the template's name, so loading scene 1 builds this one, and the
    // node "map" tells whether it is there.
    engine().templates().add("Scenes/1", [](Node& scene) { scene.addChild("map"); });
    bool isLoaded = false;
    game.root().onLoadScene(
        1, [&] { isLoaded = true; }, false);
    ASSERT_TRUE(game.run.runUntil([&] { return isLoaded; }));
    EXPECT_NE(game.run.panels().findDeep("map"), nullptr);
    EXPECT_EQ(game.root().activeSceneId(), 1);

    game.root().onLoadScene(0, nullptr, false);
    game.run.runFor(1s);
    EXPECT_EQ(game.run.panels().findDeep("map"), nullptr);
}

TEST(Managers, TheFirstToWakeIsTheInstance) {
    // The hooks note their calls in order, so that a hook that is skipped, doubled or out of turn
    // shows in the text.
    struct Manager : KPXSingletonBase<Manager> {
        std::string calls;
        void attachBase() override { calls += "attach "; }
        void onAwake() override { calls += "awake "; }
        void onStart() override { calls += "start"; }
    };
    TestEngine run;
    const Manager& first = run.panels().addChild("First").add<Manager>();
    // A handle and not a reference, because this object is removed during the next frames and the
    // handle then turns empty.
    const Handle<Manager> second = run.panels().addChild("Second").add<Manager>();
    EXPECT_EQ(second->calls, "");
    run.runFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(Manager::Instance(), &first);
    EXPECT_EQ(first.calls, "attach awake start");
    // The instance is cleared with the run, so a later run does not find a manager of the one
    // before.
    run.restart();
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST(ReduxService, HandlesAPanelsActionInTheNextFrame) {
    struct Adder : ReduxServiceBase<int, int, Node> {
        void onActionRedux(const int& amount, Node* panel) override { state += panel ? 10 * amount : amount; }
    };
    TestGame game;
    Adder adder;
    // With a panel the action waits for the next frame, without one it is handled at once. The
    // state is therefore 1 first, and 1 + 10 * 2 = 21 after the frame.
    adder.sendUI(2, &game.run.panels());
    adder.send(1);
    EXPECT_EQ(adder.state, 1);
    game.run.runFrames();
    EXPECT_EQ(adder.state, 21);
}

TEST(InterfaceRoot, StretchesPanelsAndCentresEffects) {
    TestGame game;
    // The margin leaves 749.75 of the screen's 750, and getWidthUI cuts this down to 749.
    game.run.panels().stretch({.left = 0.25f});
    EXPECT_EQ(KPXRoot::getWidthUI(), 749);
    for (const auto fit : {KPXRoot::Fit::Stretch, KPXRoot::Fit::KeepSize}) {
        Node& object = engine().scene().objects().addChild("Object");
        // The object starts with an offset and a scale of 3, so that attachToRoot has something to
        // reset. Only the size depends on the fit: the panels' own, or the 10 by 20 given here.
        object.place(anchor::topLeft, {30, 40}, {10, 20}).setScale(3);
        KPXRoot::attachToRoot(object, fit);
        EXPECT_EQ(object.parent(), KPXRoot::getRoot());
        EXPECT_EQ(object.localPosition(), Vec2(0, 0));
        EXPECT_EQ(object.scale(), Vec2(1, 1));
        EXPECT_EQ(object.size(), fit == KPXRoot::Fit::Stretch ? game.run.panels().size() : Vec2(10, 20));
    }
}

TEST(DialogConfig, FindsTheFirstButtonOfAKindOrAnEmptyOne) {
    auto dialog = KPXDialogConfig::createWithClose("message", [] {});
    dialog.buttons.push_back({KPXButtonType::DialogClose, "second"});
    EXPECT_EQ(dialog.Close().title, "X");
    EXPECT_TRUE(dialog.Close().clickAction);
    // With no button of the kind, the answer is an empty button whose id still reads DialogOK. The
    // id alone does not tell that nothing was found.
    EXPECT_EQ(dialog.Cancel().btnId, KPXButtonType::DialogOK);
    EXPECT_FALSE(dialog.Cancel().clickAction);
}

}  // namespace
}  // namespace ombrila
