/*
 * Wins levels through a simulated player and checks the win screen: its coin counter climbs from
 * the old balance, a level won before pays nothing, and the last level leads back to the menu.
 * Balances are read before the win, as the win itself may change them.
 */
#include <gmock/gmock.h>

#include "framework/ui/text/localization.h"
#include "game/model/gc.h"
#include "game/screens/effects/coin_counter.h"
#include "game/screens/flow/ui_controller.h"
#include "game/screens/win/win_ui.h"
#include "tests/support/test_player.h"

namespace ombrila {
namespace {

using testing::ElementsAre;

TEST(WinScreen, ItsCounterNeverRunsBackwards) {
    TestPlayer player;
    player.skipTo(3);
    const std::int64_t before = GC::game()->coins;
    std::vector<std::int64_t> shown;
    // Samples the counter in each frame that shows the panel, so even a brief step back would be
    // caught. Equal neighbours still count as sorted.
    player.afterEachFrame = [&] {
        if (TestPlayer::sees("FinishGameUI"))
            shown.push_back(FinishGameUI::create()->coinCounter->getCounterValue());
    };
    player.win(1);

    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), before);
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_GT(shown.back(), before);
}

TEST(WinScreen, ALevelWonAgainPaysNothing) {
    TestPlayer player;
    player.skipTo(5);
    const std::int64_t coins = GC::game()->coins;
    UIController::UI().onPlayMap({3, false}, false);
    player.win(1);

    EXPECT_TRUE(player.reads("Level 4"));
    EXPECT_FALSE(player.reads(" x"));
    EXPECT_EQ(GC::game()->coins, coins);
}

TEST(WinScreen, TheLastLevelEndsTheRoadAndLeadsToTheMenu) {
    TestPlayer player;
    player.enterLevel();
    // Stops one level short of the end, so the single win below completes the road.
    player.skipTo(GameData::getMaxLevels() - 1);
    player.win(1);
    EXPECT_TRUE(player.reads(KPXLoc::Get("winui_dialog_won_all_levels")));
    player.tap("btnYES");
    // The tap throws when it finds no such button, which proves that no further level is offered.
    EXPECT_THROW(player.tap("btnPlayLevel"), PilotError);

    player.tap("btnClose");
    player.wait(2s);
    EXPECT_THAT(player.panels(), ElementsAre("MainMenuUI"));
}

}  // namespace
}  // namespace ombrila
