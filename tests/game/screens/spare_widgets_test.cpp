/*
 * Builds small widgets in code, with no screen around them, and checks the texts, pictures, tints
 * and click states they take on. Each test adds its nodes to an inactive sheet and fills in their
 * fields, and showAgain then wakes them. Data or a level changed later is expected to show after
 * another showAgain. The fixture enters a level first, so the widgets run inside a started game.
 */
#include "game/screens/hud/spare_widgets.h"

#include <gtest/gtest.h>

#include "framework/core/data/tuning_data.h"
#include "framework/ui/kit/kit.h"
#include "game/model/gc.h"
#include "game/screens/dictionary/dictionary_items.h"
#include "game/screens/global_sprites.h"
#include "game/screens/hud/level_gates.h"
#include "game/screens/hud/value_labels.h"
#include "tests/support/test_player.h"

namespace ombrila {
namespace {

/// The widgets that no screen carries, put together on a sheet that wakes once it is complete.
class SpareWidgets : public testing::Test {
protected:
    SpareWidgets() { player.enterLevel(); }

    // On the first call the sheet is still inactive, so just the second line has an effect and
    // wakes the widgets. Later calls switch it off and on, which makes them take up changed
    // values.
    void showAgain() const {
        sheet.setActive(false);
        sheet.setActive(true);
    }

    // Members are built in the order of their declaration, so the player exists before the sheet's
    // initialiser asks engine() for the scene. The constructor body, which enters the level, runs
    // after both.
    TestPlayer player;
    Node& sheet = engine().scene().panelLayer().addChild("sheet", false);
};

TEST_F(SpareWidgets, LabelsShowTheirValues) {
    Text& bonus = sheet.addChild("bonus").add<Text>();
    bonus.node().add<ShowValueFromDataScript>().keyFromData = "bonus";
    VelqoLabel* price = kit::text(sheet, "price", theme::body);
    auto& tuned = price->node().add<SetCorrectValueScript>();
    tuned.gameValueType = static_cast<GameValueTypes>(1);
    tuned.dataValue = "price";
    KPX::data()->addInt("price", 75);
    auto& prize = sheet.addChild("prize").add<ImageValueScript>();
    prize.image = kit::image(prize.node(), "image", "star");
    showAgain();
    EXPECT_EQ(bonus.text(), "+10") << "the key is missing";
    EXPECT_EQ(price->text(), "75");

    // The label showed "+10" as long as the key was missing; the stored 35 replaces that on the
    // next showing.
    KPX::data()->addInt("bonus", 35);
    showAgain();
    EXPECT_EQ(bonus.text(), "+35");

    // lValue is not set yet, so the picture has to change although there is no label to take the
    // text.
    prize.setAs(GlobalSprites::factory()->getMoney(), "no label yet");
    EXPECT_TRUE(prize.image->picture == Picture::sprite("coin"));
    prize.lValue = kit::text(prize.node(), "lValue", theme::body);
    prize.setAs(Picture::sprite("bulb"), 4321);
    prize.hide();
    EXPECT_FALSE(player.reads("4321"));
    prize.show();
    EXPECT_TRUE(player.reads("4321"));
}

TEST_F(SpareWidgets, TabsAndDotsShowWhetherTheyAreSelected) {
    Image* plate = kit::image(sheet, "tab", "white");
    const Image* icon = kit::image(plate->node(), "icon", "star");
    const VelqoLabel* label = kit::text(plate->node(), "label", theme::body);
    auto& tab = plate->node().add<MainGameTabButton>();
    auto& dot = sheet.addChild("dot").add<OneDotItem>();
    dot.selectedBack = &dot.node().addChild("selectedBack");
    dot.normalBack = &dot.node().addChild("normalBack");
    showAgain();
    tab.initAsTabButton(0, false, {});

    const GlobalSprites& sprites = *GlobalSprites::factory();
    for (const bool isSelected : {false, true}) {
        // The first pass checks the state that initAsTabButton gave. The second flips it with
        // changeButtonState, which takes no target state, so false has to come before true.
        if (isSelected) tab.changeButtonState();
        EXPECT_TRUE(plate->picture == (isSelected ? sprites.selectedTab : sprites.normalTab));
        const Color tint = isSelected ? MainGameTabButton::selectedColor : MainGameTabButton::normalColor;
        EXPECT_TRUE(icon->color == tint && label->color == tint);

        dot.setSelectedState(isSelected);
        EXPECT_EQ(dot.selectedBack->isActive(), isSelected);
        // Together with the line above, this demands that exactly one of the two backs is active
        // in either state.
        EXPECT_NE(dot.normalBack->isActive(), isSelected);
    }
}

TEST_F(SpareWidgets, AGatedButtonIgnoresTapsInTheSecondLevelAloneAndTheMarkersMoveNothing) {
    VelqoButton* button = kit::button(sheet, "button", theme::primary);
    button->node().add<DisableEnableButtonScript>();
    Image* panel = kit::image(sheet, "panel", "white", {anchor::center, {10, 20}, {30, 40}});
    panel->node().add<PinToBottom>();
    const auto& marker = panel->node().add<GridiPadSize>();

    for (const int level : {1, 2, 3}) {
        GC::activeLevel.level = level;
        // The gate is judged when the sheet wakes, so each new level needs another showing. Level
        // 3 proves that the button comes back after having been blocked in level 2.
        showAgain();
        EXPECT_EQ(button->isClickable(), level != 2) << level;
    }
    GC::activeLevel.level = 1;
    // Gives the two markers some frames in which they could move or resize the panel; below, it
    // must still have the position and size it was made with.
    player.wait(100ms);
    EXPECT_EQ(marker.panelGrid, panel);
    EXPECT_EQ(panel->node().localPosition(), Vec2(10, 20));
    EXPECT_EQ(panel->node().size(), Vec2(30, 40));
}

}  // namespace
}  // namespace ombrila
