/*
 * Checks the crossword grid and its cells: their size, what they show when a level is continued,
 * how letters arrive and what a tap does. The usual board is four cells wide and three high, with
 * CART across the top and RAT down from its R, so the two words share cell 2. Cells are numbered
 * row by row. Tests change the player's saved state, show the table, then spell, tap or wait, and
 * read the result from shownGrid, where a dot is a cell that shows no letter.
 */
#include <gtest/gtest.h>

#include "framework/ui/text/label.h"
#include "game/board/grid/crossword_layout.h"
#include "tests/support/board_table.h"

namespace ombrila {
namespace {

TEST(Grid, CellsAreAsLargeAsFitsAndCentred) {
    const struct {
        int columns;
        int rows;
        Vec2 area;
        bool isBigScreen;
        Vec2 firstCell;
        Vec2 cellSize;
    } cases[] = {
        {1, 1, {300, 300}, false, {7, 7}, {144, 147}},
        {1, 1, {300, 300}, true, {5, 5}, {96, 98}},
        {7, 7, {500, 700}, false, {-210, 216}, {68, 70}},
        {2, 12, {700, 600}, false, {-23, 277}, {48, 49}},
    };
    BoardTable table;
    for (const auto& [columns, rows, area, isBigScreen, firstCell, cellSize] : cases) {
        const auto layout = CrosswordLayout::fit(columns, rows, area, isBigScreen);
        EXPECT_EQ(layout.positionOf(0), firstCell) << columns;
        table.cell(0).updateSize(layout.size, layout.marginX, layout.marginY);
        EXPECT_EQ(table.cell(0).node().size(), cellSize) << columns;
    }
}

TEST(Grid, AContinuedLevelShowsWhatWasOpenAndLeavesInAWave) {
    BoardTable table;
    table.spell("RAT");
    player().buyUnlockGridPos(0);
    table.show();
    EXPECT_EQ(table.shownGrid(), "C.R...A...T.");
    // shownGrid has a dot for both cells, so these two checks tell them apart: cell 1 is closed
    // but visible, cell 4 belongs to no word and is switched off.
    EXPECT_TRUE(table.cell(1).body->isActiveInScene());
    EXPECT_FALSE(table.cell(4).node().isActive());

    // Six cells hold letters, 4 + 3 less the shared one, so the results are 502 and 310. The wait
    // below is a little longer than the second.
    EXPECT_EQ(table.grid().finish(true), 17 * 6 + 400);
    EXPECT_EQ(table.grid().finish(false), 10 * 6 + 250);
    table.wait(350ms);
    EXPECT_FALSE(table.cell(1).body->isActiveInScene());
}

TEST(Grid, AStarPaysOnceThoughTwoWordsCrossIt) {
    BoardTable table;
    // Cell 2 lies in both words, so its star could be paid twice.
    player().addHintAtGridPos(2);
    table.show();
    const auto coins = player().coins;
    table.spell("RAT");
    table.spell("CART");
    table.wait(1s);
    EXPECT_EQ(player().coins, coins + GameData::Data_starCoinsToAdd);
    EXPECT_EQ(player().starNumber, 1);
    EXPECT_FALSE(table.cell(2).iconStarMark->isActive());
}

TEST(Grid, AnOpenCellKeepsItsLetterWhileACrossingWordFliesIn) {
    BoardTable table;
    table.spell("RAT");
    table.wait(2s);
    table.spell("CART");
    // While CART is in flight the main letters of its cells are blank. Cell 2, open since RAT,
    // shows its letter on lLabelBought meanwhile, and hands over when the new one lands.
    ASSERT_EQ(table.shownGrid().substr(0, 4), "....");
    EXPECT_TRUE(table.cell(2).lLabelBought->isActiveAndEnabled());
    EXPECT_FALSE(table.cell(1).lLabelBought->isActiveAndEnabled());

    table.wait(1400ms);
    EXPECT_EQ(table.shownGrid().substr(0, 4), "CART");
    EXPECT_FALSE(table.cell(2).lLabelBought->isActiveAndEnabled());
}

TEST(Grid, AHintTakesAVideoCellLastAndThenEndsTheLevel) {
    BoardTable table;
    player().addAdsHintAtGridPos(6);
    for (int hints = 0; hints < 6; ++hints) {
        const int cell = table.grid().buyOneLetter();
        // Cell 6 needs a video, so it is picked only when the other five are open, on the sixth
        // and last hint.
        EXPECT_EQ(cell == 6, hints == 5);
        player().buyUnlockGridPos(cell);
    }
    // With nothing left to open the call returns -1 and sets off the end of the level.
    EXPECT_EQ(table.grid().buyOneLetter(), -1);
    table.wait(3s);
    EXPECT_EQ(table.host.count("win screen"), 1);
}

TEST(Cell, ATapOpensWhatItsStateOffers) {
    const struct {
        int level;
        int cell;
        GridMapType state;
        std::vector<std::string> events;
    } cases[] = {
        {7, 0, GridMapType::Locked, {"offer cart"}},
        {7, 0, GridMapType::Hint, {"offer cart"}},
        {7, 0, GridMapType::AdsHint, {"video"}},
        {7, 0, GridMapType::SpecialLocked, {}},
        {7, 0, GridMapType::Bought, {}},
        {7, 7, GridMapType::Locked, {"warning"}},  // "tar" has no definition.
        {5, 0, GridMapType::Locked, {}},
    };
    // A word is given as text, column, row and whether it runs across. "tar" starts at column 3 of
    // row 0 and runs down, so it takes cells 3, 7 and 11, and cell 7 belongs to it alone.
    BoardTable table{BoardTable::kPlainLevel, "4\t3\tcart\tcart|0|0|True\ttar|3|0|False"};
    for (const auto& [level, cell, state, events] : cases) {
        // Each row starts a new map, so no state is left from the row before. The cell's state has
        // to be set before show.
        player().startANewMap({level, false});
        player().getActiveLVL()->activeMapGrid[cell] = state;
        table.show();
        table.host.events.clear();
        table.game.run.tap(table.cell(cell).node());
        EXPECT_EQ(table.host.events, events) << static_cast<int>(state);
    }
}

TEST(Cell, AWordIsMarkedWhileItsHintIsOpenAndDefinedOnceFound) {
    BoardTable table;
    table.game.run.tap(table.cell(0).node());
    // Cell 3 is in CART, the word whose hint was opened; cell 6 is only in RAT.
    EXPECT_TRUE(table.cell(3).markOverlay->node().isActive());
    EXPECT_FALSE(table.cell(6).markOverlay->node().isActive());
    table.host.closeDialog();
    table.wait(300ms);
    EXPECT_FALSE(table.cell(3).markOverlay->node().isActive());

    table.spell("CART");
    table.game.run.tap(table.cell(0).node());
    EXPECT_EQ(table.host.events.back(), "definition Cart");
}

TEST(Cell, TheDefinitionOfAnAccentedWordIsNotSoldTwice) {
    BoardTable table;
    table.game.setData("FRENCH_Dictionary.json",
                       R"({"entries": [{"name": "été", "id": 1, "desc": ["Saison."]}]})");
    table.game.chooseWordLanguage("French");
    player().startANewMap({BoardTable::kPlainLevel, false});
    table.show();
    // The purchase is stored without accents, while the dictionary has "été". The tap must match
    // the two and show the definition instead of offering it.
    player().addNewUnlockedBoughtHint("ete");
    table.game.run.tap(table.cell(0).node());
    EXPECT_EQ(table.host.count("show été"), 1);
}

}  // namespace
}  // namespace ombrila
