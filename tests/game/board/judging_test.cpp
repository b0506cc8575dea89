/*
 * Checks how a dragged text is judged, how letters fly to their cells and how a level ends. A test
 * spells words on a BoardTable, lets time pass, and reads the events noted by its host, the
 * letters shown and the player's state. Flights and end checks take time and may overlap, so
 * several tests start one while another is still under way. A win must be announced once, however
 * many checks were started.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/board_table.h"

namespace ombrila {
namespace {

using Events = std::vector<std::string>;

/// What the level screen does for a letter hint.
void hint(BoardTable& table, int cell) {
    player().buyUnlockGridPos(cell);
    table.cell(cell).prepareForUnlocking();
    // The cell is already bought and prepared at this point, so the flight only has to bring its
    // letter from the given point.
    table.cell(cell).getMovableLetter()->moveLetterFromPoint({0, 0}, GC::getActiveLevel()->grid[cell], cell);
}

// The turns share one table and build on each other. RAT is found the first time and wrong the
// second; CAT is a bonus first and then only shakes the book. A repeated word is answered as wrong
// but does not count as a mistake.
TEST(Judging, EachKindOfTextGetsItsAnswer) {
    const struct {
        const char* text;
        Events events;
        int mistakes;
    } turns[] = {
        {"TC", {"streak lost", "wrong"}, 1},
        {"R", {"streak lost", "wrong"}, 2},
        {"RAT", {"streak 3", "found"}, 0},
        {"RAT", {"streak lost", "wrong"}, 0},
        {"CAT", {"bonus"}, 0},
        {"CAT", {"shake book", "streak lost", "wrong"}, 0},
    };
    BoardTable table;
    for (const auto& [text, events, mistakes] : turns) {
        table.host.events.clear();
        table.spell(text);
        EXPECT_EQ(table.host.events, events) << text;
        EXPECT_EQ(table.wheel().numberOfMistakesInARow, mistakes) << text;
        EXPECT_FALSE(GC::blockInput) << text;
    }
    table.wait(2s);
    EXPECT_EQ(table.shownGrid(), "..R...A...T.");
    EXPECT_EQ(table.spelled(), "");
}

/// A width in the world in interface units.
float inUnits(BoardTable& table, float worldWidth) {
    // Divides by the width of one interface unit in the world: if a unit were 0.01 wide, a width
    // of 0.4 would give 40.
    return worldWidth / (table.game.run.toWorld({1, 0}).x - table.game.run.toWorld({0, 0}).x);
}

/// How far the node strays sideways from where it stood during that time, in interface units.
float farthestShake(BoardTable& table, const Node& node, Duration time) {
    // Taken as the resting place, so the node must not have started to move. The time given must
    // also outlast the shake, since the node is expected back here at the end.
    const float rest = node.worldPosition().x;
    float farthest = 0;
    for (Duration waited = 0ms; waited < time; waited += TestEngine::kFrame) {
        table.wait(TestEngine::kFrame);
        farthest = std::max(farthest, std::abs(node.worldPosition().x - rest));
    }
    EXPECT_FLOAT_EQ(node.worldPosition().x, rest) << "back where it stood";
    return inUnits(table, farthest);
}

// A player who glances at the board sees the word, or the cells of a word found before, shake no.
TEST(Judging, AWrongWordAndTheCellsOfARepeatedOneShakePlainlyAndComeToRest) {
    BoardTable table;
    table.spell("RAT");
    table.wait(2s);
    table.dragAcross("TC");
    BoardTable::release();
    EXPECT_GT(farthestShake(table, table.wheel().textShower->node(), 400ms), 40) << "about a letter";

    table.wait(1s);
    table.dragAcross("RAT");
    BoardTable::release();
    const Node& cell = table.cell(2).node();
    // The bound is a fifth of the cell's width. The size is in the cell's own units, so it is
    // scaled to the world before it is converted.
    EXPECT_GT(farthestShake(table, cell, 450ms), inUnits(table, cell.size().x * cell.toWorld().xAxis.x) / 5);
}

TEST(Judging, ANewWordIsSavedAtOnce) {
    BoardTable table;
    // RAT is on the board and CAT is a bonus word. Both must be saved on release, before any time
    // passes.
    for (const char* word : {"RAT", "CAT"}) {
        const auto savesBefore = player().saveSync;
        table.dragAcross(word);
        table.release();
        EXPECT_GT(player().saveSync, savesBefore) << word;
        table.wait(200ms);
    }
}

TEST(Judging, AWordOfOneLetterFliesToItsCell) {
    // The board has "a" alone in cell 0, so here a single letter is a word, unlike the "R" judged
    // wrong above.
    BoardTable table{BoardTable::kPlainLevel, "3\t3\tcat\ta|0|0|True\tcat|0|2|True"};
    table.spell("A");
    table.wait(2s);
    EXPECT_EQ(table.shownGrid(), "A........");
}

TEST(Ending, TheLastWordLandsAndThenTheWinScreenOpensOnce) {
    BoardTable table;
    table.spell("RAT");
    table.spell("CART");
    // Starts a further end check beside the one that the last word brings, yet the win screen and
    // the fanfare must come once.
    table.wheel().finishIfEndGame(5, true, false);
    table.wait(1300ms);
    EXPECT_EQ(table.shownGrid(), "CART..A...T.");
    EXPECT_TRUE(GC::blockInput);
    table.wait(5s);
    EXPECT_EQ(table.shownGrid(), "............");
    EXPECT_EQ(table.host.count("win screen"), 1);
    EXPECT_EQ(table.host.count("fanfare"), 1);
    // Only RAT is answered with "found"; the word that completes the level gets the fanfare.
    EXPECT_EQ(table.host.count("found"), 1);
}

TEST(Ending, TheLastWordWinsWheneverItComesDuringTheCheckOfAHint) {
    // Releases the last word at seven moments, from 0 to 120 ms after the check began, because the
    // check may look at the board before or after the word counts.
    for (Duration lead = 0ms; lead <= 120ms; lead += 20ms) {
        BoardTable table;
        table.spell("RAT");
        hint(table, 0);
        table.dragAcross("CART");
        table.wheel().finishIfEndGame(5, true, false);
        table.wait(lead);
        table.release();
        table.wait(5s);
        EXPECT_EQ(table.host.count("win screen"), 1) << lead / 1ms;
    }
}

TEST(Ending, ALevelContinuedWithItsGridCompleteGoesOnToItsWin) {
    // Level 6 would otherwise open a dialog, and leave it over the win screen.
    BoardTable table{6};
    for (const int cell : player().getLockLettersArray()) player().buyUnlockGridPos(cell);
    table.show();
    EXPECT_EQ(table.shownGrid(), "CART..A...T.");
    // Nothing is spelled here, so showing the completed grid must be enough to lead to the win.
    table.wait(3s);
    EXPECT_EQ(table.host.count("win screen"), 1);
    EXPECT_EQ(table.host.count("definitions dialog"), 0);
}

TEST(Ending, LeavingALevelDropsItsChecksAndTheNextOnePlays) {
    BoardTable table{2};
    hint(table, 0);
    table.wheel().finishIfEndGame(5, true, false);
    table.host.playHideGameAnim(false, {});
    table.host.events.clear();
    // The level has been left, so this check must come to nothing: no dialog opens, and input
    // stays blocked until the next level is shown.
    table.wheel().finishIfEndGame(5, true, false);
    table.wait(200ms);
    EXPECT_TRUE(GC::blockInput);
    EXPECT_EQ(table.host.count("buttons dialog"), 0);

    player().startANewMap({BoardTable::kPlainLevel, false});
    table.show();
    table.spell("RAT");
    table.wait(2s);
    // Cell 0 stays closed: the hint bought before must not land in the new level.
    EXPECT_EQ(table.shownGrid(), "..R...A...T.");
    EXPECT_EQ(player().getMapType(0), GridMapType::Locked) << "the hint belonged to the other level";
    EXPECT_FALSE(GC::blockInput);
}

TEST(Flights, AWordOvertakesAHintAndBothSurviveANewLayout) {
    BoardTable table;
    hint(table, 0);
    hint(table, 6);
    // RAT also needs cell 6, where a hint is already flying. The word takes the cell over and
    // gives it the map's colour, while cell 0, reached by its hint alone, keeps the normal one.
    table.spell("RAT");
    table.grid().recalculateSize();
    table.wait(2s);
    EXPECT_EQ(table.shownGrid(), "C.R...A...T.");
    EXPECT_EQ(player().getMapType(6), GridMapType::Unlocked);
    EXPECT_EQ(table.cell(6).background->color, GameMapScript::currentMapColor);
    EXPECT_EQ(table.cell(0).background->color, table.cell(0).normalColor);
}

TEST(Flights, TakeLongerOverALongerWay) {
    const struct {
        float distance;
        float seconds;
    } cases[] = {{50, 0.6f}, {279, 0.6f}, {300, 0.7f}, {430, 0.9f}, {690, 1.1f}, {2000, 1.3f}};
    BoardTable table;
    Node& cell = table.cell(0).node();
    // Puts the cell where the letters set off, so that the offset added in the loop is exactly the
    // length of the flight.
    cell.setWorldPosition(table.wheel().textShower->node().worldPosition());
    const Vec2 start = cell.localPosition();
    // Short flights share a floor of 0.6 seconds, and the rise then flattens: the 260 units from
    // 430 to 690 add 0.2 seconds, and so do the next 1310.
    for (const auto& [distance, seconds] : cases) {
        cell.setLocalPosition(start + Vec2{0, distance});
        EXPECT_NEAR(table.cell(0).getMovableLetter()->moveLetterTo(0, "C", 0, 0, -1), seconds, 1e-4)
            << distance;
    }
}

}  // namespace
}  // namespace ombrila
