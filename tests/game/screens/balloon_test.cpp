/*
 * Plays levels until the balloon button appears, then taps it or lets it pass, and follows the
 * prize question, the video and the saved coins. Times are game time that the player object steps
 * through, so the long waits are part of what is checked. A balloon comes at an unknown moment
 * within a known span, which is why the tests wait on isFlying.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "game/screens/texts/loc.h"
#include "tests/support/level_player.h"
#include "tools/pilot/sight.h"

namespace ombrila {
namespace {

constexpr int kFirstLevel = 15;
constexpr Duration kLongestFirstWait = 60s;

bool isFlying() {
    return LevelPlayer::isShown("btnBalloon");
}

bool comesFromLeft() {
    // Looks up the first balloon node, so call it while one is flying. World x is taken as
    // negative on the left half of the screen.
    return sight::nodesNamed("btnBalloon").at(0)->worldPosition().x < 0;
}

/// Returns the prize that the question names.
int popBalloon(LevelPlayer& player) {
    EXPECT_TRUE(player.waitUntil(isFlying, kLongestFirstWait));
    player.tap("btnBalloon");
    player.wait(1s);
    // The amount is not known beforehand, so the question's text is built for each possible prize
    // and looked for on the screen.
    for (const int prize : GameData::Data_ballonToAdd) {
        if (LevelPlayer::reads(
                KPXLoc::GetFormated(Loc::localize_global_dialog_rewarded_video_balloon, prize)))
            return prize;
    }
    throw PilotError("no prize was offered");
}

TEST(Balloon, NoneFliesInTheEarlyLevelsOrWithoutAVideo) {
    // Each case breaks one condition alone: level 14 has videos but is too early, level 15 is late
    // enough but has none.
    const struct {
        int level;
        const char* ads;
    } cases[] = {{kFirstLevel - 1, "fill"}, {kFirstLevel, "no-fill"}};
    for (const auto& [level, ads] : cases) {
        LevelPlayer player{{.settings = {{"ads", ads}}}};
        player.openLevel(level);
        // 100 seconds is well past the 60 in which a first balloon is due.
        EXPECT_FALSE(player.waitUntil(isFlying, 100s)) << ads;
    }
}

TEST(Balloon, OneThatIsMissedIsFollowedLaterFromTheOtherSide) {
    LevelPlayer player;
    player.openLevel(kFirstLevel);
    ASSERT_TRUE(player.waitUntil(isFlying, kLongestFirstWait));
    EXPECT_TRUE(comesFromLeft());
    ASSERT_TRUE(player.waitUntil([] { return !isFlying(); }, 8s));

    // Together the two waits place the next balloon between 89 and 121 seconds after the missed
    // one left.
    EXPECT_FALSE(player.waitUntil(isFlying, 89s));
    ASSERT_TRUE(player.waitUntil(isFlying, 32s));
    EXPECT_FALSE(comesFromLeft());
}

TEST(Balloon, TwoPrizesADayAreWonAndAVideoClosedEarlyIsNotOneOfThem) {
    LevelPlayer player;
    player.openLevel(kFirstLevel);
    // This balloon's video is cut short. If it counted towards the day's two prizes, the second
    // round of the loop below would find no balloon.
    popBalloon(player);
    player.tap("btnOK");
    player.skipVideo();
    EXPECT_TRUE(LevelPlayer::isPlaying());

    int won = 0;
    for (int prizes = 0; prizes < 2; ++prizes) {
        player.comeBack();
        won += popBalloon(player);
        player.tap("btnOK");
        player.watchVideo();
        // The saved coins equal the sum of the two prizes, so the skipped video paid nothing.
        EXPECT_EQ(LevelPlayer::saved()->coins, won);
        EXPECT_TRUE(player.waitUntil(LevelPlayer::isPlaying));
    }

    player.comeBack();
    EXPECT_FALSE(player.waitUntil(isFlying, kLongestFirstWait));
    player.comeBack(24h);
    EXPECT_TRUE(player.waitUntil(isFlying, kLongestFirstWait));
}

TEST(Balloon, OneTappedAfterTheLastWordLeavesNoQuestionBehind) {
    LevelPlayer player;
    player.openLevel(kFirstLevel);
    const std::vector<WordPtr> words = GC::getActiveLevel()->getLockedWords();
    // Starts at 1 to keep the first word back; spelling it later wins the level while the balloon
    // is in the air.
    for (std::size_t index = 1; index < words.size(); ++index) player.spell(words[index]->word);
    ASSERT_TRUE(player.waitUntil(isFlying, kLongestFirstWait));
    player.wait(2s);
    player.spell(words.front()->word);
    // Checked after each frame, so a question that flashes up for a single frame is caught as
    // well.
    player.afterEachFrame = [] { EXPECT_FALSE(LevelPlayer::sees("DialogRVAsk")); };

    player.tapAtOnce(*sight::nodesNamed("btnBalloon").at(0));
    EXPECT_FALSE(isFlying());
    EXPECT_TRUE(player.waitUntil([] { return LevelPlayer::sees("FinishGameUI"); }));
}

}  // namespace
}  // namespace ombrila
