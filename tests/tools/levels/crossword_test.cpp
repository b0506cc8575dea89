/*
 * Builds small crosswords whose few possible crossings can be worked out by hand, then checks
 * where words may go, how the finished grid is turned, and which words a layout picks.
 */
#include "tools/levels/crossword.h"

#include <gtest/gtest.h>

#include "tools/levels/layout.h"

namespace ombrila::levels {
namespace {

TEST(Crossword, WordsCrossOnlyOnTheSameLetterAsShown) {
    const Crossword crossword{U"blé"};
    // é and e are different letters here: mer has only the e, while thé meets blé at its é.
    EXPECT_EQ(crossword.fitsFor(U"mer").size(), 0u);
    EXPECT_EQ(crossword.fitsFor(U"thé").size(), 1u);
}

TEST(Crossword, AWordNeitherTouchesNorExtendsAnother) {
    Crossword crossword{U"cat"};
    crossword.add(crossword.fitsFor(U"cow").at(0).place);

    // cow runs down from the c. ape could cross only at the a, which would put its p and e beside
    // o and w.
    EXPECT_TRUE(crossword.fitsFor(U"ape").empty()) << "it would run alongside cow";
    for (const Fit& fit : crossword.fitsFor(U"cats"))
        EXPECT_FALSE(fit.place.across) << "it would swallow cat";
}

TEST(Crossword, AGridIsCroppedAndNoTallerThanWide) {
    Crossword crossword{U"cat"};
    crossword.add(crossword.fitsFor(U"forest").at(0).place);

    const Grid grid = crossword.finish();

    // forest meets cat only at its last letter, which makes 3 columns by 6 rows. finish swaps the
    // two directions, so cat now runs down column 5 and meets forest in row 2.
    EXPECT_EQ(std::pair(grid.width, grid.height), std::pair(6, 3));
    const auto placeOf = [](const PlacedWord& place) {
        return std::tuple(place.column, place.row, place.across);
    };
    EXPECT_EQ(placeOf(grid.words[0]), std::tuple(5, 0, false));
    EXPECT_EQ(placeOf(grid.words[1]), std::tuple(0, 2, true));
}

TEST(Layout, TakesTheCheapestWordsThatFitOrGivesUp) {
    Random random{1};
    const std::vector<Choice> others{{U"fog", 0}, {U"tar", 500}, {U"rat", 100}};

    // fog costs nothing but shares no letter with cart, so the cheaper of the other two is taken.
    // Four words would have to include fog.
    EXPECT_EQ(layOut(U"cart", others, 2, random).value().words.at(1).word, U"rat");
    EXPECT_FALSE(layOut(U"cart", others, 4, random));
}

}  // namespace
}  // namespace ombrila::levels
