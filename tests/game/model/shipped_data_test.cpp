// The levels, definitions and zones that players get, as the game's own loader reads them.

#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "engine/base/utf8.h"
#include "framework/core/files/files_utils.h"
#include "framework/core/utils/strings.h"
#include "framework/ui/text/localization.h"
#include "game/model/loading/data_loader.h"
#include "game/model/loading/dictionary_fast_path.h"
#include "tests/support/model_game.h"

namespace ombrila {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

// The same for each language. SetUp ends the test on another count, so the tests can index the
// list of levels without checking its size.
constexpr int kLevelCount = 1101;
// Counted in decoded letters, not bytes: "año" has 3 letters but takes 4 bytes in UTF-8.
constexpr std::size_t kShortestWord = 3;
constexpr std::size_t kLongestDefinition = 140;
constexpr int kFirstLateLevel = 700;
constexpr int kLargestGridSide = 12;

// Runs each test once per language. The data is reached through statics of GameData, but the
// loading needs a running game; game_ is a member, so it exists before SetUp starts and until the
// test is over.
class ShippedData : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // Must come before the reload, which is not told the language.
        player().mapLanguage = GetParam();
        JSONUtils::reloadLevelsForCurrentLanguage({});
        // The loading finishes only while the game runs, so frames are run until the loaded
        // language is the wanted one. A failed ASSERT in SetUp keeps the test body from running.
        ASSERT_TRUE(game_.run.runUntil([] { return GameData::loadedLanguage == GetParam(); }));
        ASSERT_EQ(GameData::getMaxLevels(), kLevelCount);
    }

    /// Stops at the first level that fails: one fault of the generator would fail hundreds.
    static void forEachLevel(const std::function<void(const LevelModel&)>& check) {
        for (const LevelPtr& level : GameData::gameLevels) {
            SCOPED_TRACE(level->fullJSON);
            check(*level);
            // An ASSERT inside check leaves only that lambda, so the loop has to look for the
            // failure itself. HasFailure covers the whole test: an expectation that failed before
            // the loop also ends it after one level.
            if (HasFailure()) return;
        }
    }

private:
    TestGame game_{{}, [](Node& node) { node.add<ScreenlessRoot>(); }};
};

INSTANTIATE_TEST_SUITE_P(, ShippedData, testing::Values("English", "French", "Spain"),
                         [](const auto& language) { return language.param; });

// Works on a copy of the list, so the level keeps its words that are not on the grid.
std::vector<WordPtr> gridWords(const LevelModel& level) {
    std::vector<WordPtr> words = level.words;
    std::erase_if(words, [](const WordPtr& word) { return word->notOnGrid; });
    return words;
}

// Places outside the grid count as empty, so callers may step over an edge. Without the column
// check, column -1 of row 2 would be read as the last cell of row 1.
bool hasLetterAt(const LevelModel& level, int column, int row) {
    return column >= 0 && column < level.gridWidth && row >= 0 && row < level.gridHeight &&
           level.grid[row * level.gridWidth + column] != LevelModel::kNoLetter;
}

/// The cells of every stretch of two or more letters, across and down.
std::vector<Cells> runsOf(const LevelModel& level) {
    std::vector<Cells> runs;
    for (int cell = 0; cell < std::ssize(level.grid); ++cell) {
        for (const auto& [right, down] : {std::pair{1, 0}, std::pair{0, 1}}) {
            int column = cell % level.gridWidth;
            int row = cell / level.gridWidth;
            // A stretch is taken only from its first cell. A word in columns 2 to 5 is found at
            // column 2 and skipped at 3, 4 and 5, where a letter stands before the cell.
            if (hasLetterAt(level, column - right, row - down)) continue;
            Cells run;
            for (; hasLetterAt(level, column, row); column += right, row += down) {
                run.push_back(row * level.gridWidth + column);
            }
            // Drops the empty run of a cell without a letter, and the single letter that belongs
            // to a word in the other direction only.
            if (run.size() >= 2) runs.push_back(run);
        }
    }
    return runs;
}

/// The cells that can be reached from the first word, going from word to word at the crossings.
std::set<int> cellsJoinedToFirst(const std::vector<Cells>& words) {
    // Needs at least one word with at least one cell; front() on an empty list is undefined.
    std::set<int> joined{words.front().front()};
    // One pass is not enough when a word is listed before the one that links it. With A, C, B,
    // where B crosses both others, the first round adds B and the second adds C. As many rounds as
    // words are enough for any order.
    for (std::size_t round = 0; round < words.size(); ++round) {
        for (const Cells& word : words) {
            const bool crosses = std::ranges::any_of(word, [&](int cell) { return joined.contains(cell); });
            if (crosses) joined.insert(word.begin(), word.end());
        }
    }
    return joined;
}

// Decoding first keeps "ñ" one letter instead of two bytes that sorting would pull apart. The
// sorted form is equal for the same letters in any order, and std::ranges::includes requires it.
std::u32string sortedLetters(std::string_view text) {
    std::u32string letters = utf8::decode(text);
    std::ranges::sort(letters);
    return letters;
}

std::u32string wheelOf(const LevelModel& level) {
    std::string letters;
    for (const std::string& letter : level.getLettersForJourneUI()) letters += letter;
    return sortedLetters(utf8::toLower(letters));
}

/// As the Web Content Accessibility Guidelines measure it.
double contrastWithWhite(Color color) {
    const auto linear = [](double part) {
        return part <= 0.04045 ? part / 12.92 : std::pow((part + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
    // White has luminance 1, hence the 1.05. Black gives 1.05 / 0.05 = 21 and white itself gives
    // 1.
    return 1.05 / (luminance + 0.05);
}

TEST_P(ShippedData, EveryGridIsOneCroppedCrosswordOfItsWords) {
    forEachLevel([](const LevelModel& level) {
        std::vector<Cells> places;
        for (const WordPtr& word : gridWords(level)) {
            places.push_back(word->coordinates);
            std::string shown;
            for (const int cell : word->coordinates) shown += level.grid[cell];
            EXPECT_EQ(shown, utf8::toUpper(word->word));
        }
        // Leaves the lambda before cellsJoinedToFirst would ask an empty list for its front.
        ASSERT_THAT(places, Not(IsEmpty()));
        // The reverse of the loop above: each stretch of letters must be the place of a listed
        // word, so two words lying side by side may not form a third by accident. The words may
        // come in any order, but the cells within each must run right or down.
        EXPECT_THAT(runsOf(level), UnorderedElementsAreArray(places));

        const std::set<int> joined = cellsJoinedToFirst(places);
        // Holds only if the first word is linked to all letters. On a grid of 12 cells with 5
        // empty, 7 must be joined; a separate island would make the sum too small.
        EXPECT_EQ(std::ssize(joined) + std::ranges::count(level.grid, LevelModel::kNoLetter),
                  std::ssize(level.grid));
        std::set<int> columns;
        std::set<int> rows;
        for (const int cell : joined) {
            columns.insert(cell % level.gridWidth);
            rows.insert(cell / level.gridWidth);
        }
        // An empty row or column, at an edge or within, would leave its set one short.
        EXPECT_THAT(columns, SizeIs(level.gridWidth));
        EXPECT_THAT(rows, SizeIs(level.gridHeight));
        EXPECT_LE(level.gridWidth, kLargestGridSide);
        EXPECT_LE(level.gridHeight, kLargestGridSide);
    });
}

TEST_P(ShippedData, EveryWheelIsNewAndSpellsEachOfItsWordsInAWayOfItsOwn) {
    std::set<std::u32string> wheels;
    forEachLevel([&](const LevelModel& level) {
        const std::u32string wheel = wheelOf(level);
        // Wheels are sorted, so the same letters in another order count as a repeat.
        EXPECT_TRUE(wheels.insert(wheel).second);
        std::set<std::string> spellings;
        bool isWheelUsedWhole = false;
        for (const WordPtr& word : level.words) {
            const std::u32string letters = sortedLetters(word->wordToEqual);
            EXPECT_EQ(word->word, utf8::toLower(word->word));
            EXPECT_GE(letters.size(), kShortestWord) << word->word;
            // On sorted ranges this also counts repeats: a word with two t needs a wheel with two
            // t.
            EXPECT_TRUE(std::ranges::includes(wheel, letters)) << word->word;
            // Compares wordToEqual, not word: two words with the same spelling there could not be
            // told apart.
            EXPECT_TRUE(spellings.insert(word->wordToEqual).second) << word->word;
            // A word that is not on the grid does not count, even if it uses the whole wheel.
            isWheelUsedWhole = isWheelUsedWhole || (!word->notOnGrid && letters == wheel);
        }
        EXPECT_TRUE(isWheelUsedWhole);
    });
}

TEST_P(ShippedData, EveryLevelHasAClueForEachWordAndCanBeWon) {
    // Gives the player an active map, which createFor then fills anew for each level.
    ASSERT_TRUE(player().startANewMap({1}));
    forEachLevel([](const LevelModel& level) {
        player().getActiveLVL()->createFor(player().mapLanguage, level, false);
        EXPECT_THAT(level.getAllLockedDictionaryWords(), SizeIs(level.totalNormalWordsToUnlock));
        for (const WordPtr& word : gridWords(level)) {
            EXPECT_EQ(level.getWordForString(utf8::toUpper(word->wordToEqual)), word) << word->word;
            for (const int cell : word->coordinates) player().unlockGridPos(cell);
        }
        // Only cells of grid words were opened, so the words off the grid must not be needed for
        // the win.
        EXPECT_TRUE(player().isGameWon());
    });
}

TEST_P(ShippedData, AGridWordsHintIsOneShortLineThatKeepsItsWordSecret) {
    std::set<std::string> seen;
    forEachLevel([&](const LevelModel& level) {
        for (const WordPtr& word : gridWords(level)) {
            // Words come back in later levels; each needs its hint checked only once.
            if (!seen.insert(word->word).second) continue;
            const DictionaryPtr entry = GameData::getDictionaryByWord(word->word);
            ASSERT_TRUE(entry) << word->word;
            ASSERT_THAT(entry->wordsList, SizeIs(1)) << word->word;
            // Leaving an accent off would hide nothing from the player.
            EXPECT_FALSE(strings::contains(compareForm(utf8::toLower(entry->wordsList.front()), GetParam()),
                                           compareForm(word->word, GetParam())))
                << word->word;
        }
    });
}

TEST_P(ShippedData, EveryDefinitionHasOneOrTwoShortLines) {
    // The ASSERTs end only the lambda's current call, so the remaining entries are still checked.
    GameData::dictionaryWords.forEach([](const std::string& word, const DictionaryPtr& entry) {
        ASSERT_TRUE(entry) << word;
        ASSERT_THAT(entry->wordsList, AllOf(SizeIs(Ge(1U)), SizeIs(Le(2U)))) << word;
        for (const std::string& line : entry->wordsList)
            EXPECT_THAT(utf8::length(line), AllOf(Ge(1U), Le(kLongestDefinition))) << word;
    });
}

TEST_P(ShippedData, TheDictionaryIsInTheShapeThatIsReadFast) {
    const std::string prefix = utf8::toUpper(GetParam());
    const auto text = KPXFilesUtils::readResource("Data/" + prefix + "_Dictionary.json");
    ASSERT_TRUE(text);
    // Calls the fast reader directly, as the loaded dictionary does not tell how it was read.
    // Equal sizes then show that it lost no entry.
    const std::optional<Dictionary> dictionary =
        readDictionaryFastPath(std::make_shared<const std::string>(*text));
    ASSERT_TRUE(dictionary);
    EXPECT_EQ(dictionary->size(), GameData::dictionaryWords.size());
}

TEST_P(ShippedData, TheLevelsAreNumberedInOrderAndGrowHarder) {
    int expectedId = 1;
    std::map<std::size_t, int> firstLevelWithLetters;
    forEachLevel([&](const LevelModel& level) {
        EXPECT_EQ(level.lvlID, expectedId++);
        // emplace leaves an existing entry alone, so the map keeps the first level for each number
        // of letters.
        firstLevelWithLetters.emplace(level.availableLetters.size(), level.lvlID);
        if (level.isTutorialLevel()) {
            EXPECT_THAT(level.availableLetters, SizeIs(3));
            EXPECT_THAT(level.totalNormalWordsToUnlock, AllOf(Ge(2), Le(3)));
        } else if (level.lvlID >= kFirstLateLevel) {
            EXPECT_THAT(level.totalNormalWordsToUnlock, AllOf(Ge(8), Le(14)));
        }
    });

    const struct {
        std::size_t letters;
        int byLevel;
    } marks[] = {{4, 5}, {5, 20}, {6, 80}, {7, 300}, {8, 700}};
    for (const auto& [letters, byLevel] : marks) {
        // The first wheel with 5 letters, for example, must come after the first with 4 and by
        // level 20. A size that never occurs reads as 0 and fails the lower bound.
        EXPECT_THAT(firstLevelWithLetters[letters],
                    AllOf(Ge(firstLevelWithLetters[letters - 1] + 1), Le(byLevel)))
            << letters << " letters";
    }
}

TEST_P(ShippedData, EarlyOnNoGridWordComesAgainSoon) {
    constexpr int kEarlyLevels = 100;
    constexpr int kLevelsOfRest = 5;
    std::map<std::string, int> lastLevelOf;
    for (int id = 1; id <= kEarlyLevels; ++id) {
        for (const WordPtr& word : gridWords(*GameData::gameLevels[id - 1])) {
            // Stores this level and returns the one before it, or 0 for a new word, which cannot
            // be mistaken for a level as ids start at 1.
            const int last = std::exchange(lastLevelOf[word->word], id);
            // A word from level 10 may return in level 16 but not in 15.
            EXPECT_TRUE(last == 0 || id - last > kLevelsOfRest)
                << word->word << " in " << last << " and " << id;
        }
    }
}

TEST_P(ShippedData, TheZonesFollowEachOtherEachWithItsTitlePicturesAndAReadableColor) {
    constexpr std::string_view kJourney =
        "TUTORIAL FOREST MOUNTAINS NEW-YORK AFRICA ENGLAND SWITZERLAND AUSTRALIA THAILAND NETHERLANDS BRASIL "
        "CHINA FRANCE INDIA NORWAY MEXICO SCOTLAND GREECE USA JAPAN SPAIN ITALY PORTUGAL CANADA DENMARK "
        "NEW-ZEALAND BEACH SPACE DESERT RUSSIA EGYPT";
    KPXLocalization::loadLocalization(GetParam());
    std::vector<std::string_view> names;
    int lastCovered = 0;
    for (const ZonePtr& zone : GameData::zonesData) {
        SCOPED_TRACE(zone->zone);
        names.push_back(zone->zone);
        // Each zone starts right after the last level of the one before, and the first at level 1,
        // so there is neither gap nor overlap.
        EXPECT_EQ(zone->fromID, std::exchange(lastCovered, zone->toID) + 1);
        EXPECT_THAT(GameData::getZoneLevelsListFor(zone->zone), Not(IsEmpty()));
        EXPECT_NE(KPXLoc::Get("journeyui_" + utf8::toLower(zone->zone)), "");
        EXPECT_THAT(zone->getAllBackgrounds(), SizeIs(Ge(2U)));
        EXPECT_GE(contrastWithWhite(zone->bottomColor), 3);
        // The contrast above ignores alpha, so it holds only for an opaque color.
        EXPECT_EQ(zone->bottomColor.a, 1);
    }
    EXPECT_EQ(names, strings::split(kJourney, " "));
    forEachLevel([](const LevelModel& level) {
        const ZonePtr zone = GameData::getZoneForLevel(level.lvlID);
        EXPECT_TRUE(zone && zone->existInLevelRange(level.lvlID));
    });
}

}  // namespace
}  // namespace ombrila
