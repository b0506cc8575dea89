/*
 * Drives the level screen through a simulated player and checks panel sizes, the definitions
 * button, a hint cut short by leaving, and the star counter. A LevelPlayer opens a level and taps
 * nodes by name. The assertions then read the nodes on screen and the static state in GC.
 */
#include <gtest/gtest.h>

#include "engine/text/text.h"
#include "game/screens/hud/height_ratio.h"
#include "game/screens/texts/loc.h"
#include "tests/support/level_player.h"
#include "tools/pilot/sight.h"

namespace ombrila {
namespace {

// On the phone both areas add up to 1189 at level 5 and to 1059 at level 7, yet the wheel has
// about 47% each time (559.5 / 1189, 498.4 / 1059). The tablet halves its 1059.
TEST(LevelScreen, TheWheelTakesItsShareOfEachScreenAboveTheBanner) {
    const struct {
        Screen screen;
        int level;
        float wheelArea;
        float gridArea;
    } cases[] = {
        {Screen::phone(), 5, 559.5f, 629.5f},
        {Screen::phone(), 7, 498.4f, 560.6f},
        {Screen::tallPhone(), 5, 634.8f, 714.2f},
        {Screen::tablet(), 7, 529.5f, 529.5f},
    };
    for (const auto& [screen, level, wheelArea, gridArea] : cases) {
        LevelPlayer player{{.screen = screen}};
        player.openLevel(level);
        EXPECT_NEAR(sight::nodesNamed("bottomPanel").at(0)->size().y, wheelArea, 0.1f);
        EXPECT_NEAR(sight::nodesNamed("topPanel").at(0)->size().y, gridArea, 0.1f);
        EXPECT_NEAR(GameHeightRatio::CircleHeight, wheelArea - 100, 0.1f);
    }
}

TEST(LevelScreen, TheDefinitionsButtonWarnsUntilAWordIsFoundAndThenCountsIt) {
    LevelPlayer player;
    player.openLevel(7);
    player.tap("btnDictionary");
    player.wait(1500ms);
    EXPECT_TRUE(LevelPlayer::reads(Loc::global_warning_no_words_in_dictionary()));
    // This tap comes while the first warning is still up. A tap that restarted or queued the
    // warning would leave it readable 800 ms later.
    player.tap("btnDictionary");
    player.wait(800ms);
    EXPECT_FALSE(LevelPlayer::reads(Loc::global_warning_no_words_in_dictionary())) << "the second is dropped";
    EXPECT_FALSE(LevelPlayer::isShown("normalNotificationParent"));

    player.spell(GC::getActiveLevel()->getLockedWords().front()->word);
    EXPECT_EQ(sight::nodesNamed("normalNotificationParent").at(0)->getInChildren<Text>()->text(), "1");
    player.tap("btnDictionary");
    EXPECT_TRUE(LevelPlayer::sees("DictionaryUI"));
}

TEST(LevelScreen, LeavingWhileAHintIsInTheAirKeepsTheLetterAndFreesTheInput) {
    LevelPlayer player;
    player.openLevel(7, 0, /*freeLetters=*/1);
    player.tap("btnRandomHintFree");
    // There is no wait after the hint, so the level is closed before the letter has landed.
    player.tap("btnClose");
    player.away(1min);
    player.wait(3s);
    EXPECT_EQ(LevelPlayer::panels(), Panels{"MainMenuUI"});
    EXPECT_FALSE(GC::blockInput);

    player.enterLevel();
    // Exactly 1 means that the letter was neither lost nor given twice.
    EXPECT_EQ(LevelPlayer::cells(GridMapType::Bought), 1);
    EXPECT_TRUE(player.waitUntil(LevelPlayer::isPlaying));
}

TEST(LevelScreen, StarsAreShortenedFromAThousandAndLeadToTheLeaderboard) {
    LevelPlayer player;
    player.openLevel(7);
    // 1000 and 9999 keep one decimal, so 9.999 rounds up to 10.0K, while 12345 drops it.
    const std::pair<int, const char*> cases[] = {
        {999, "999"}, {1000, "1.0K"}, {9999, "10.0K"}, {12345, "12K"}};
    for (const auto& [stars, shown] : cases) {
        GC::game()->starNumber = stars;
        player.wait(2s);
        EXPECT_EQ(sight::nodesNamed("starCounter").at(0)->getInChildren<Text>()->text(), shown);
    }
    player.tap("starCounter");
    EXPECT_TRUE(player.waitUntil([] { return LevelPlayer::isShown("GameServicesScreen"); }));
}

}  // namespace
}  // namespace ombrila
