/*
 * Checks that a level whose last word was spelled just before the game ended still gets its win
 * after a restart.
 */
#include <gtest/gtest.h>

#include "game/model/gc.h"
#include "tests/support/test_player.h"

namespace ombrila {
namespace {

TEST(InterruptedLevel, AGameEndedJustAfterTheLastWordComesBackToItsWin) {
    constexpr int kLevel = 7;
    TestPlayer player;
    player.skipTo(kLevel);
    while (!GC::game()->isGameWon())
        player.spell(GC::getActiveLevel()->getLockedWords().front()->wordToEqual);
    player.restart();
    player.tap("btnPlay");
    EXPECT_TRUE(player.waitUntil([] { return TestPlayer::sees("FinishGameUI"); }));
    EXPECT_TRUE(player.waitUntil([] { return GC::game()->isWonLevel(kLevel); }));

    // Level 8 follows, so the resumed win must leave the game playable.
    player.win(1);
    EXPECT_TRUE(GC::game()->isWonLevel(kLevel + 1));
}

}  // namespace
}  // namespace ombrila
