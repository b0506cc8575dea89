/*
 * Drives the letter wheel with a simulated pointer and checks the word it spells, the letters it
 * lights, the lines it draws and the events the board reports. A stroke is pressed or dragged,
 * then released, and the waits between let the board finish with one word before the next begins.
 * Several tests cut those waits short on purpose, to see that the end of one word or the input
 * lock does not disturb the following stroke. The last test compares the wheel's layout before and
 * after a shuffle.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/input/pointer.h"
#include "framework/ui/controls/button.h"
#include "game/board/wheel/wheel_geometry.h"
#include "game/model/loading/level_text.h"
#include "tests/support/board_table.h"

namespace ombrila {
namespace {

TEST(Wheel, OnlyTheLetterBeforeTheLastTakesOneBack) {
    // Going back to the letter before the last drops the last: CATA leaves CA, and a further C
    // leaves C. In CATC the C is two places back, so it changes nothing. After CATA has become CA,
    // the R of CATAR is added as usual.
    const struct {
        const char* stroke;
        const char* shown;
    } cases[] = {{"CAT", "CAT"},  {"CATA", "CA"}, {"CATAC", "C"},
                 {"CATC", "CAT"}, {"CACA", "CA"}, {"CATAR", "CAR"}};
    BoardTable table;
    for (const auto& [stroke, shown] : cases) {
        table.dragAcross(stroke);
        EXPECT_EQ(table.spelled(), shown) << stroke;
        table.wait(100ms);
        EXPECT_EQ(table.litLetters(), std::ssize(table.spelled())) << stroke;
        table.release();
        table.wait(200ms);
    }
}

TEST(Wheel, ALetterLightsAndItsLineFollowsInTheFrameOfTheEvent) {
    BoardTable table;
    const auto lineOf = [&](int letter) { return table.wheel().letters()[letter]->lineScript->stroke; };
    table.dragAcross("CA");
    engine().pointer().move(table.betweenLetters());
    // One frame and no wait: anything that lit a letter or moved a line later than this would fail
    // here.
    table.game.run.runFrames(1);
    EXPECT_EQ(table.litLetters(), 2);
    EXPECT_LT(glm::distance(lineOf(0).end->node().worldPosition(), table.placeOf('A')), 1e-4f);
    EXPECT_LT(glm::distance(lineOf(1).end->node().worldPosition(), table.betweenLetters()), 1e-4f);

    // The stroke goes on from CA, so it now holds the four letters of the wheel, and T at index 3
    // is the last of them.
    table.dragAcross("RT");
    EXPECT_FALSE(lineOf(3).node().isActive()) << "no letter is left for it to reach";
}

TEST(Wheel, AStraightStrokeBetweenAnyTwoLettersTakesNoThird) {
    // The wheel grows by the next letter of the alphabet in each round, from ABC up to the largest
    // size. The level's word stays abc, which each of these wheels can spell.
    for (std::string letters = "ABC"; letters.size() <= LevelModel::kMaxWheelLetters;
         letters += static_cast<char>(letters.back() + 1)) {
        BoardTable table{BoardTable::kPlainLevel, "3\t1\t" + letters + "\tabc|0|0|True"};
        for (const char from : letters) {
            for (const char to : letters) {
                if (from == to) continue;
                const std::string stroke{from, to};
                table.dragAcross(stroke);
                EXPECT_EQ(table.spelled(), stroke) << letters.size() << " letters";
                table.release();
                table.wait(120ms);
            }
        }
    }
}

TEST(Wheel, AFingerAtTheEdgeOfADiscBeginsAStrokeThatCanBeTakenBack) {
    BoardTable table{BoardTable::kPlainLevel, "3\t1\tabcdefgh\tabc|0|0|True"};
    const Node& disc = table.wheel().letters().front()->node();
    // The disc's place is measured from the middle of the wheel, so its negative points from the
    // disc to that middle. Half the disc's size in that direction is the inner edge.
    const Vec2 inward = -glm::normalize(disc.localPosition());
    engine().pointer().press(disc.toWorld() * (inward * disc.size().x / 2.0f));
    EXPECT_EQ(table.spelled(), "A");
    table.dragAcross("ABA");
    EXPECT_EQ(table.spelled(), "A");
    EXPECT_GT(SpecialFunctionsUtils::getStrokeReach(8, 400), 35);
}

TEST(Wheel, AStrokeMayBeginBetweenTheLettersAndEndAnywhere) {
    BoardTable table;
    engine().pointer().press(table.betweenLetters());
    EXPECT_EQ(table.litLetters(), 0);
    // Through the middle, so as to pass no other letter on the way.
    engine().pointer().move(table.wheel().mainCircleParent->worldPosition());
    table.dragAcross("RAT");
    // A point as far beyond T as A lies before it, so the finger leaves T and lifts off the
    // letters. The word must still count.
    engine().pointer().release(table.placeOf('T') + (table.placeOf('T') - table.placeOf('A')));
    EXPECT_EQ(table.host.count("found"), 1);
}

TEST(Wheel, AStrokeThatMeetsTheInputLockLeavesNothingBehind) {
    BoardTable table;
    table.dragAcross("RAT");
    table.release();
    // Forgets what RAT reported, so that the check for no events further down sees the interrupted
    // strokes alone.
    table.host.events.clear();

    // Begun under the lock of the last word, and released after it, with that word still showing.
    table.dragAcross("CA");
    table.wait(130ms);
    ASSERT_FALSE(GC::blockInput);
    table.dragAcross("R");
    table.release();
    EXPECT_EQ(table.litLetters(), 0);

    table.dragAcross("CAR");
    // The lock is a global value: it is set here while the finger is still down, and taken off by
    // hand so that the strokes and tests after it are not blocked.
    GC::blockInput = true;
    table.release();
    GC::blockInput = false;
    EXPECT_EQ(table.litLetters(), 0);
    EXPECT_EQ(table.spelled(), "");
    EXPECT_TRUE(table.grid().btnRandomize->node().isActive());
    EXPECT_TRUE(table.host.events.empty());

    // A whole stroke afterwards proves that the wheel still takes and judges words.
    table.spell("CAT");
    EXPECT_EQ(table.host.count("bonus"), 1);
}

TEST(Wheel, AnEmptyTapDoesNotJudgeTheLastWordAgain) {
    BoardTable table;
    table.spell("RAT");
    ASSERT_EQ(table.spelled(), "RAT");
    engine().pointer().press(table.betweenLetters());
    table.release();
    table.wait(200ms);
    EXPECT_EQ(table.host.count("streak lost") + table.host.count("wrong"), 0);
    EXPECT_FALSE(GC::blockInput);
}

TEST(Wheel, TheEndOfAWrongWordDoesNotWipeTheNextStroke) {
    BoardTable table;
    table.spell("TC");
    table.dragAcross("CAR");
    // Long enough for the end of the wrong word to run its course while the new stroke is still
    // held.
    table.wait(1s);
    EXPECT_EQ(table.spelled(), "CAR");
    // Three letters make 45 * 3 + 44 = 179. A width left over from the two letters of TC would be
    // 134.
    EXPECT_EQ(table.wheel().textShower->background->node().size().x, 45 * 3 + 44);
}

void expectAShuffleThatDealsTheSamePlaces(BoardTable& table) {
    const auto angles = [&] {
        std::vector<long> degrees;
        for (int index = 0; index < 7; ++index) {
            const Vec2 place = table.wheel().letters()[index]->node().localPosition();
            EXPECT_NEAR(glm::length(place), 138, 0.01);
            // Taking x before y measures the angle from straight up, growing to the right. Adding
            // 360 before the remainder brings negative angles into 0 to 359.
            degrees.push_back((std::lround(glm::degrees(std::atan2(place.x, place.y))) + 360) % 360);
        }
        return degrees;
    };
    const std::vector<long> before = angles();
    table.grid().changeOrderOfWords({});
    table.wait(250ms);
    // The angles are listed by letter, so this fails if each letter ends where it began, even
    // though the set of places is the same.
    EXPECT_NE(angles(), before);
    // Places lie 51 degrees apart, 360 / 7 without its fraction, so the last gap, from 306 back to
    // 0, is 54.
    EXPECT_TRUE(std::ranges::is_permutation(angles(), std::vector<long>{0, 51, 102, 153, 204, 255, 306}));
}

TEST(Wheel, AShuffleDealsTheLettersToTheSamePlacesInEitherFormOfLevel) {
    // The old form keeps the wheel's letters in its first word.
    const LevelPtr oldForm = readOldLevelJson(Json::parse(R"({"id": 7, "width": 3, "height": 1, "words": [
        {"answer": "abc", "question": "?", "letters": ["a", "b", "c", "d", "e", "f", "g"], "horizontal": true}]})"),
                                              "English");
    for (const bool isOldForm : {false, true}) {
        SCOPED_TRACE(isOldForm ? "old form" : "line");
        BoardTable table{BoardTable::kPlainLevel, "3\t1\tabcdefg\tabc|0|0|True"};
        // Replaces the level the table was built with, so both rounds have the same seven letters
        // on the wheel.
        if (isOldForm) table.show(oldForm);
        expectAShuffleThatDealsTheSamePlaces(table);
    }
}

}  // namespace
}  // namespace ombrila
