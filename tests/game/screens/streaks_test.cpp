/*
 * Spells words in real levels and checks the praise, the bonus coins and the place where the bonus
 * appears. openLevelWith finds a level with enough words of the wanted length, praiseFor spells
 * one and reports the praise on screen, and savedBonus works out from the save what streaks have
 * paid. Words are spelled in a fixed order, because the praise for one depends on those before it.
 */
#include <gtest/gtest.h>

#include "game/board/grid/grid_manager.h"
#include "game/screens/hud/hud_ui.h"
#include "game/screens/texts/loc.h"
#include "tests/support/level_player.h"
#include "tools/pilot/sight.h"

namespace ombrila {
namespace {

using Words = std::vector<std::string>;

Words gridWords(const LevelModel& level, std::size_t shortest, std::size_t longest) {
    Words found;
    for (const WordPtr& word : level.words) {
        // Counts grid cells, not bytes: in UTF-8 an accented letter takes more than one byte of
        // the string.
        const std::size_t length = word->coordinates.size();
        if (!word->notOnGrid && length >= shortest && length <= longest) found.push_back(word->word);
    }
    return found;
}

/// Goes into a level that has that many words of such a length, and others besides.
Words openLevelWith(LevelPlayer& player, int count, std::size_t shortest, std::size_t longest) {
    // The level must need more words than the test will spell. With a count of 4 it needs at least
    // 5, so these words cannot win it halfway through.
    player.openLevel(player.findLevel([&](const LevelModel& level) {
        return std::ssize(gridWords(level, shortest, longest)) >= count &&
               level.totalNormalWordsToUnlock > count;
    }));
    return gridWords(*GC::getActiveLevel(), shortest, longest);
}

/// Empty when the word earns none.
std::string praiseFor(LevelPlayer& player, const std::string& word) {
    player.spell(word);
    player.wait(1s);
    std::string shown;
    for (const std::string& praise : {Loc::gamehudui_nice(), Loc::gamehudui_good_job(),
                                      Loc::gamehudui_amazing(), Loc::gamehudui_word_master()}) {
        if (LevelPlayer::reads(praise)) shown = praise;
    }
    // Lets the praise leave the screen, or it would be read again for the next word.
    player.wait(3s);
    return shown;
}

// Takes the coins earned by stars off the saved balance; the rest is the streak bonus. Reading the
// save and not the running game is what proves that the coins were stored.
std::int64_t savedBonus() {
    const auto state = LevelPlayer::saved();
    return state->coins - state->starNumber * GameData::Data_starCoinsToAdd;
}

TEST(Streaks, TwoLongWordsPayOnceInALevelAndTheCoinsAreSaved) {
    const struct {
        std::size_t shortest;
        std::size_t longest;
        std::string (*praise)();
        int bonus;
    } cases[] = {{5, 5, Loc::gamehudui_amazing, 10}, {6, 8, Loc::gamehudui_word_master, 25}};
    for (const auto& [shortest, longest, praise, bonus] : cases) {
        LevelPlayer player;
        const Words words = openLevelWith(player, 4, shortest, longest);
        EXPECT_EQ(praiseFor(player, words[0]), "");
        EXPECT_EQ(praiseFor(player, words[1]), praise());
        EXPECT_EQ(savedBonus(), bonus);

        // Coming back ends the streak, so the third word earns no praise and the fourth does. The
        // level has paid already, though: the bonus stays at 10 or 25 and does not double.
        player.comeBack();
        EXPECT_EQ(praiseFor(player, words[2]), "");
        EXPECT_EQ(praiseFor(player, words[3]), praise());
        EXPECT_EQ(savedBonus(), bonus);
    }
}

TEST(Streaks, ShortWordsEarnPraiseAloneAndARepeatBreaksTheStreak) {
    LevelPlayer player;
    const Words words = openLevelWith(player, 7, 2, 4);
    const std::string nice = Loc::gamehudui_nice();
    // Words 0 to 2 climb from nothing to the second praise, and word 3 starts over. Word 5 would
    // stand third in its run, as word 2 did, but the repeated word 0 comes before it, so it earns
    // nothing.
    const struct {
        int word;
        std::string praise;
    } steps[] = {{0, ""}, {1, nice}, {2, Loc::gamehudui_good_job()}, {3, ""}, {4, nice}, {0, ""},
                 {5, ""}, {6, ""}};
    for (const auto& [word, praise] : steps) EXPECT_EQ(praiseFor(player, words[word]), praise) << word;
    EXPECT_EQ(savedBonus(), 0);
}

TEST(Streaks, TheBonusRisesOverTheWheelAndLeavesTheGridInView) {
    LevelPlayer player{{.screen = Screen::tallPhone()}};
    const Words words = openLevelWith(player, 2, 5, 5);
    player.spell(words[0]);
    player.spell(words[1]);
    bool wasShown = false;
    // Goes frame by frame, since the plate moves and may cover a cell for a single frame.
    for (Duration waited = 0ms; waited < 2s; waited += Pilot::kFrame) {
        player.wait(Pilot::kFrame);
        for (const Node* plate : sight::nodesNamed("lCustomBonus")) {
            // A plate that is inactive or wholly transparent covers nothing the player can see.
            if (!plate->isActiveInScene() || plate->parent()->parent()->opacity == 0) continue;
            wasShown = true;
            for (int index = 0; index < std::ssize(GC::getActiveLevel()->grid); ++index) {
                // Not every place of the grid has a button, so null is skipped.
                const OneGridItemScript* cell = GameHudUI::mapMgr()->getButtonOf(index);
                if (!cell || !cell->node().isActiveInScene()) continue;
                ASSERT_FALSE(plate->parent()->worldRect().overlaps(cell->node().worldRect()))
                    << "over cell " << index << " after " << waited.count() / 1'000'000 << " ms";
            }
        }
    }
    // Without this the test would also pass if the bonus never appeared.
    EXPECT_TRUE(wasShown);
}

}  // namespace
}  // namespace ombrila
