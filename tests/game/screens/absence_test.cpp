/*
 * Plays the game through taps and waits, sends it away for minutes or for more than a day, and
 * checks what is on the screen afterwards. The view is compared only once the screens have had
 * time to settle. Each test then plays on, so a screen that looks right but no longer responds
 * fails too.
 */
#include <gmock/gmock.h>

#include "engine/text/text.h"
#include "game/model/gc.h"
#include "game/screens/background/background.h"
#include "tests/support/test_player.h"
#include "tools/pilot/sight.h"

namespace ombrila {
namespace {

using testing::ElementsAre;

// Asks for the front word anew each time, because a found word leaves the locked list.
void spellEveryWord(TestPlayer& player) {
    while (!GC::game()->isGameWon())
        player.spell(GC::getActiveLevel()->getLockedWords().front()->wordToEqual);
}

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
    // One player goes through all the cases, so each starts from where enterLevel left the one
    // before.
    TestPlayer player;
    player.skipTo(3);
    for (const auto& [screen, wins, taps, zoneCard] : cases) {
        SCOPED_TRACE(screen);
        if (wins > 0) player.win(wins);
        for (const std::string& name : taps) player.tap(name);
        // The zone card is tapped by its position, so the journey must have opened by then.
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

TEST(LongAbsence, IntoANewDayBringsItsRewardOverTheScreenThatWasLeft) {
    TestPlayer player;
    player.skipTo(8);
    const auto expectRewardOver = [&](const std::string& screen) {
        SCOPED_TRACE(screen);
        // 25 hours lead into a new day whatever the time is now.
        player.away(25h);
        player.wait(5s);
        ASSERT_THAT(player.panels(), ElementsAre(screen, "DailyRewardUI"));
        const std::int64_t coins = GC::game()->coins;
        player.tap("card4");
        player.tap("btnClose");
        player.wait(3s);
        EXPECT_THAT(player.panels(), ElementsAre(screen));
        EXPECT_GT(GC::game()->coins, coins);
        // The screen underneath was open before the claim, so it must show the new amount and not
        // the old one.
        EXPECT_TRUE(player.reads(std::to_string(GC::game()->coins)));
    };
    expectRewardOver("GamesUI");
    // The win screen opens only after the offer, and must not bury it.
    spellEveryWord(player);
    expectRewardOver("FinishGameUI");
    player.tap("btnClose");
    player.wait(3s);
    expectRewardOver("MainMenuUI");
}

TEST(LongAbsence, AtAnyMomentOfAWinCostsNeitherTheGiftNorTheWayOn) {
    // The moments are 0, 600, 1200, 1800 and 2400 ms after the win screen is first seen, each with
    // a new player, as a gift already taken would hide a loss.
    for (Duration moment = 0s; moment < 2500ms; moment += 600ms) {
        TestPlayer player;
        player.skipTo(10);
        spellEveryWord(player);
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
