/*
 * Drives buttons, switches, counters and countdowns through simulated taps and frames, then reads
 * back what the player would see. Each test builds a UiGame, puts a control on its panels with the
 * kit functions and lets game time pass with runFor or runFrames. Switches are checked against
 * both the shared configuration and their look, since the two have to agree after every tap.
 */
#include "engine/audio/audio.h"
#include "framework/ui/animation/timers.h"
#include "tests/framework/ui/ui_game.h"

namespace ombrila {
namespace {

using enum KPXButtonToogleType;

// Fixture for the typed tests, which run the same body once for each button class in Kinds.
template <class T>
class ButtonKinds : public testing::Test {};
using Kinds = testing::Types<VelqoButton, VelqoButtonV2>;
TYPED_TEST_SUITE(ButtonKinds, Kinds, );

TYPED_TEST(ButtonKinds, DipsAndRunsItsOneActionUnlessDisabled) {
    UiGame game;
    auto& button = *kit::button<TypeParam>(game.run.panels(), "btnPlay", theme::primary);
    // The dip may be applied to the node or to its face, so the product of both scales is
    // compared.
    const auto shownScale = [&] { return button.node().scale().x * kit::faceOf(button.node()).scale().x; };
    Events clicks;
    button.addOnClickDelegate([&] { clicks.emplace_back("old"); });
    button.addOnClickDelegate([&] { clicks.emplace_back("new"); });
    // Presses, waits for the dip, runs the given action while the button is held, then releases.
    // It returns the scale seen before that action, so a change made in it shows only in the next
    // hold.
    const auto hold = [&](const Action& meanwhile) {
        engine().pointer().press({0, 0});
        game.run.runFor(200ms);
        const float held = shownScale();
        meanwhile();
        engine().pointer().release({0, 0});
        game.run.runFor(200ms);
        EXPECT_EQ(shownScale(), 1);
        return held;
    };
    // With game time stopped, the dip can finish only if it runs on unscaled time.
    engine().time().scale = 0;

    EXPECT_FLOAT_EQ(hold([] {}), 0.92f);
    EXPECT_FLOAT_EQ(hold([&] { button.disableBtn(); }), 0.92f);
    EXPECT_EQ(hold([] {}), 1);
    // One entry after three holds: "old" was replaced by the second delegate, a button disabled
    // while held does not fire on release, and one already disabled does not react.
    EXPECT_EQ(clicks, (Events{"new"}));
    button.enableBtn();
    EXPECT_FLOAT_EQ(hold([] {}), 0.92f);
    EXPECT_EQ(clicks, (Events{"new", "new"}));
}

// Also checks that exactly one of the two looks is active, so a switch showing both or neither
// fails here.
bool looksOn(const KPXToogleButtonScript& toggle) {
    EXPECT_NE(toggle.btnEnable->isActive(), toggle.btnDisable->isActive());
    return toggle.btnEnable->isActive();
}

TEST(Switch, ShowsAndFlipsItsOwnSetting) {
    using Config = KPXSavableGameConfig;
    const struct {
        KPXButtonToogleType type;
        bool Config::*setting;
    } cases[] = {{soundButton, &Config::isSound},
                 {musicButton, &Config::isMusic},
                 {vibrateButton, &Config::isVibrate},
                 {notificationButton, &Config::isNotification},
                 {adsTargetingButton, &Config::isTrackingEnabled}};
    UiGame game;
    for (const auto& row : cases) {
        bool& setting = KPX::conf()->*row.setting;
        // Set before the switch is built, so that its first look has to come from the
        // configuration.
        setting = false;
        auto& toggle = *kit::toggle(game.run.panels(), "switch", row.type);
        EXPECT_FALSE(looksOn(toggle));
        game.run.tap(toggle.node());
        EXPECT_TRUE(setting && looksOn(toggle));

        // The setting is true at this point, so the next tap has to bring setting and look back to
        // off together.
        toggle.turnOff = true;
        toggle.refreshButtonStatus();
        game.run.tap(toggle.node());
        EXPECT_FALSE(setting || looksOn(toggle));
    }
}

TEST(Switch, MusicOffSilencesEverythingAndOnBringsTheMusicBack) {
    UiGame game;
    auto& toggle = *kit::toggle(game.run.panels(), "switch", musicButton);
    KPXFactorySound::factory()->playMusic("Menu");
    KPXFactorySound::factory()->playSound("finishLevel");
    game.run.tap(toggle.node());
    EXPECT_FALSE(engine().audio().isPlaying("Menu") || engine().audio().isPlaying("finishLevel"));
    // Nothing calls playMusic again: the second tap alone must resume "Menu".
    game.run.tap(toggle.node());
    EXPECT_TRUE(engine().audio().isPlaying("Menu"));
}

TEST(Switch, AOneWaySwitchKeepsTheLookThatItWasGiven) {
    UiGame game;
    auto& toggle = *kit::toggle(game.run.panels(), "switch", oneWayButton);
    std::vector<int> reports;
    toggle.btnID = 2;
    toggle.delegateOnChangeAction = [&](int id) { reports.push_back(id); };
    toggle.node().setActive(false);
    // The state is given while the node is inactive, and activating it must not reset the look.
    // This call must not report either, as reports ends with just the two taps.
    toggle.updateButtonStateWithoutNotify(false);
    toggle.node().setActive(true);
    EXPECT_FALSE(looksOn(toggle));

    game.run.tap(toggle.node());
    game.run.tap(toggle.node());
    EXPECT_TRUE(looksOn(toggle));
    EXPECT_EQ(reports, (std::vector{2, 2}));
}

class Purse : public KPXCounter {
public:
    std::int64_t coins = 100;

    std::int64_t getValue() override { return coins; }
};

TEST(Counter, CountsInShrinkingStepsAndEndsOnTheTrueValue) {
    // Each counter starts at 100. Adding 25 aims at 125: with 25, 20 and 15 left it steps by 5,
    // and with 10 left by 1, giving 105, 110, 115 and 116.
    const struct {
        int added;
        Events firstFrames;
    } cases[] = {{25, {"105", "110", "115", "116"}}, {12000, {"7100", "7300"}}, {-250, {"50", "30"}}};
    for (const auto& [added, firstFrames] : cases) {
        UiGame game;
        Purse& purse = *kit::counter<Purse>(game.run.panels(), "coins");
        // Deliberately not the sum: the count may run towards 125, but the last text must come
        // from getValue().
        purse.coins = 7;
        purse.addToCounter(added);
        for (const std::string& expected : firstFrames) {
            game.run.runFrames();
            EXPECT_EQ(purse.lValue->text(), expected);
        }
        game.run.runFor(1s);
        EXPECT_EQ(purse.lValue->text(), "7");
    }
}

TEST(Countdown, TicksOnceASecondAndEndsOnce) {
    UiGame game;
    VelqoLabel* label = kit::bodyText(game.run.panels(), "lTimer");
    auto& timer = label->node().add<VelqoTimerScript>();
    // 3661 s is 1 h, 1 min and 1 s. After 0.9 s no tick has come; after 2.1 s there were two,
    // which leaves 3659 s.
    timer.startTimerFrom(3661, {});
    game.run.runFor(900ms);
    EXPECT_EQ(label->text(), "01:01:01");
    game.run.runFor(1200ms);
    EXPECT_EQ(label->text(), "01:00:59");

    int ends = 0;
    // Starting again replaces the countdown still running on this label. The long wait below would
    // expose a second call of the end action.
    timer.startTimerFrom(2, [&] { ++ends; });
    game.run.runFor(1900ms);
    EXPECT_EQ(ends, 0);
    game.run.runFor(5s);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(label->text(), "");
}

}  // namespace
}  // namespace ombrila
