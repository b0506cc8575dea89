#include <gmock/gmock.h>

#include "engine/text/text.h"
#include "game/model/gc.h"
#include "game/screens/background/background.h"
#include "tests/support/test_player.h"
#include "tools/pilot/sight.h"

namespace ombrila {
namespace {

/// What is on the screen and can be tapped.
auto view() {
    std::vector<std::string> buttons;
    for (const Node* node : sight::tappable()) buttons.push_back(node->name());
    const BackgroundCtrl& background = *BackgroundCtrl::background();
    return std::tuple{TestPlayer::panels(), buttons, background.node().isActive(),
                      background.getActiveBackground()};
}

TEST(LongAbsence, LeavesEveryScreenAsItWasWithAWayOn) {
    const struct {
        const char* screen;
        int wins;
        std::vector<std::string> taps;
        std::optional<Vec2> zoneCard = std::nullopt;
    } cases[] = {
        {"GamesUI", 0, {}},
        {"ShopUI", 0, {"coinCounter"}},
        {"FinishGameUI", 1, {}},
        {"DictionaryUI", 1, {"btnDictionary"}},
        {"MainMenuUI", 0, {"btnClose"}},
        {"SettingsUI", 0, {"btnClose", "btnSettings"}},
        {"JourneyUI", 0, {"btnClose", "btnPlane"}},
        {"MissionsUI", 0, {"btnClose", "btnPlane"}, Vec2{375, 300}},
    };
    TestPlayer player;
    player.skipTo(3);
    for (const auto& [screen, wins, taps, zoneCard] : cases) {
        SCOPED_TRACE(screen);
        if (wins > 0) player.win(wins);
        for (const std::string& name : taps) player.tap(name);
        player.wait(1s);
        if (zoneCard) player.tap(*zoneCard);
        player.wait(3s);
        ASSERT_EQ(player.panels().back(), screen);
        const auto left = view();

        player.away(30min);
        player.wait(3s);
        EXPECT_EQ(view(), left);
        player.enterLevel();
    }
    player.win(1);
}

TEST(LongAbsence, OnTheMenuBringsTheNewDaysReward) {
    TestPlayer player;
    player.skipTo(8);
    player.tap("btnClose");
    player.wait(3s);
    ASSERT_EQ(player.panels().back(), "MainMenuUI");

    player.away(25h);
    EXPECT_TRUE(player.waitUntil([] { return TestPlayer::sees("DailyRewardUI"); }));
}

TEST(LongAbsence, AtAnyMomentOfAWinCostsNeitherTheGiftNorTheWayOn) {
    for (Duration moment = 0s; moment < 2500ms; moment += 600ms) {
        TestPlayer player;
        player.skipTo(10);
        while (!GC::game()->isGameWon()) {
            player.spell(GC::getActiveLevel()->getLockedWords().front()->wordToEqual);
        }
        ASSERT_TRUE(player.waitUntil([] { return TestPlayer::sees("FinishGameUI"); }));
        player.wait(moment);
        player.away(30min);

        player.enterLevel();
        EXPECT_EQ(GC::activeLevel.level, 11);
        EXPECT_TRUE(GC::game()->is300CoinsTaken) << moment.count();
    }
}

}  // namespace
}  // namespace ombrila
