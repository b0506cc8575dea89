/*
 * Plays the tutorial levels on a test board and checks what the drawing hand does, and which
 * dialogs and events come in which order. Each expectation starts from the state that the waits
 * and words before it left behind, so the steps of a test cannot be reordered. The drawing tests
 * sample the hand frame by frame and compare its whole path as a string of letters.
 */
#include <gtest/gtest.h>

#include "framework/ui/animation/anim_base.h"
#include "tests/support/board_table.h"

namespace ombrila {
namespace {

/// The letters from which the hand sets out during that time, in order.
std::string watchHand(BoardTable& table, Duration time) {
    std::string letters;
    // Steps one frame at a time, as a longer wait could pass over a short line. A second call goes
    // on where the first stopped.
    for (Duration waited = 0ms; waited < time; waited += TestEngine::kFrame) {
        table.wait(TestEngine::kFrame);
        for (const LetterInputScript* letter : table.wheel().letters()) {
            const bool isDrawing = letter->node().get<AutoTutorialMove>()->handAnimate->isActiveInScene();
            // A line lasts many frames but is written down once, so two departures in a row from
            // the same letter would show as one.
            if (isDrawing && !letters.ends_with(letter->getLetter())) letters += letter->getLetter();
        }
    }
    return letters;
}

TEST(Tutorial, TheHandDrawsAWordUntilItIsFoundAndThenTheNext) {
    BoardTable table{1};
    // The word is CART, and no line leaves its last letter: C, A, R, then C, A of the next round.
    EXPECT_EQ(watchHand(table, 3200ms), "CARCA");
    table.spell("TC");
    EXPECT_EQ(watchHand(table, 1500ms), "ARC") << "a wrong word does not start it afresh";
    table.spell("CART");
    EXPECT_EQ(watchHand(table, 1s), "RA");
    table.spell("RAT");
    EXPECT_EQ(watchHand(table, 3s), "");
}

TEST(Tutorial, ARepeatedLetterTakesBothItsPlaces) {
    BoardTable table{1, "4\t1\tseen\tseen|0|0|True"};
    table.wait(2s);
    // Lines leave s, e and e. If one e served twice, the disc at index 2 would have no line.
    for (const int letter : {0, 1, 2}) {
        const auto* mover = table.wheel().letters()[letter]->node().get<AutoTutorialMove>();
        EXPECT_TRUE(mover->tutorialLine.node().isActive()) << letter;
    }
}

TEST(Tutorial, LevelTwoShowsItsDialogThenGivesALetterThenDraws) {
    BoardTable table{2};
    const Node& highlight = *table.wheel().listOfOrangeButtons.front();
    EXPECT_EQ(watchHand(table, 1s), "");
    EXPECT_TRUE(highlight.isActive());
    table.host.closeDialog();
    EXPECT_EQ(watchHand(table, 1s), "C");
    EXPECT_EQ(table.host.events, (std::vector<std::string>{"buttons dialog", "gift"}));
    EXPECT_FALSE(highlight.isActive());
}

TEST(Tutorial, LevelSixPointsAtACellUntilOneIsTappedUnlessAWordIsFound) {
    BoardTable table{6};
    table.wait(200ms);
    table.host.closeDialog();
    table.wait(200ms);
    table.game.run.tap(table.cell(0).node());
    EXPECT_EQ(table.host.events, (std::vector<std::string>{"definitions dialog", "tapping hand",
                                                           "no tapping hand", "offer cart"}));

    table.spell("RAT");
    table.host.playHideGameAnim(false, {});
    table.show();
    table.wait(1s);
    EXPECT_EQ(table.host.count("definitions dialog"), 1);
}

TEST(Tutorial, TheTappingHandComesTapsFadesAndComesAgain) {
    BoardTable table;
    HandTapScript& hand = *addTappingHand(table.host, table.game.run.panels());
    hand.play();
    // The waits of a pass add up to 2600 ms, so the second pass holds only if the hand's cycle
    // lasts about that long.
    for (int pass = 0; pass < 2; ++pass) {
        table.wait(100ms);
        EXPECT_LT(hand.movableHand->localPosition().y, -20);
        table.wait(900ms);
        EXPECT_EQ(hand.movableHand->localPosition(), Vec2(0, 0));
        EXPECT_EQ(hand.movableHand->opacity, 1);
        EXPECT_TRUE(hand.effectTap->node().isActive());
        table.wait(1300ms);
        EXPECT_EQ(hand.movableHand->opacity, 0);
        table.wait(300ms);
    }
    hand.hideAndStop();
    table.wait(2s);
    EXPECT_FALSE(hand.movableHand->isActive() || hand.effectTap->node().isActive());
}

}  // namespace
}  // namespace ombrila
