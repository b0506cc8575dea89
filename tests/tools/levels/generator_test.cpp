/*
 * Runs the generator on lexicons so small that the wheels, grid words and bonus words can be
 * worked out by hand, then checks the difficulty curve and the two output files. The generator
 * takes its grid words from the lexicon's entries and its bonus words from the accepted words and
 * a dictionary passed as a function. Calls with the same seed and input give the same levels, and
 * several tests depend on this to compare two runs.
 */
#include "tools/levels/generator.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "tools/levels/difficulty.h"
#include "tools/levels/output.h"

namespace ombrila::levels {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The order of the words is kept, since a word's position counts as its rank. The quotation marks
// in the definition make the dictionary output prove that it escapes them.
Lexicon lexiconOf(std::initializer_list<Text> words) {
    Lexicon lexicon;
    for (const Text& word : words) lexicon.entries.push_back({word, U"A \"clue\"."});
    return lexicon;
}

// The function passed on returns the same dictionary whatever text it is called with. The seed is
// fixed unless a test gives another, so two calls differ only by what the test changed.
std::vector<Level> generate(const Lexicon& lexicon, const char* language, int count,
                            const std::set<Text>& dictionary = {}, std::uint32_t seed = 1) {
    return generateLevels(
        lexicon, languageNamed(language), [&](const Text&) { return dictionary; }, count, seed);
}

std::vector<Text> gridWordsOf(const Level& level) {
    std::vector<Text> words;
    for (const PlacedWord& place : level.grid.words) words.push_back(place.word);
    return words;
}

TEST(Generator, AccentsFoldOnTheWheelAndEachSpellingIsListedOnce) {
    Lexicon lexicon = lexiconOf({U"año", U"ñoá", U"ñoa", U"ano"});
    lexicon.blocked = {U"oña"};
    lexicon.accepted = {U"aoñ", U"sol"};

    const Level level = generate(lexicon, "spanish", 1, {U"año", U"añó", U"oña", U"ñao", U"ñaó"}).at(0);

    EXPECT_EQ(sorted(level.wheel), U"aoñ");
    // The wheel must not spell out a grid word, nor one with its accents folded: ñoá would read as
    // ñoa.
    EXPECT_THAT(level.wheel, testing::Not(testing::AnyOf(U"año", U"ñoa")));
    // ñoá and ñoa are the same once folded, so only the first of them is used. ano needs a plain
    // n, which this wheel lacks, because ñ is a letter of its own and does not fold.
    EXPECT_THAT(gridWordsOf(level), UnorderedElementsAre(U"año", U"ñoá"));
    // sol cannot be spelled, oña is blocked, and año and añó fold to a grid word. ñao and ñaó fold
    // alike and give one entry, beside the accepted aoñ.
    EXPECT_THAT(level.bonusWords, ElementsAre(U"aoñ", U"ñao"));
}

TEST(Generator, AWordSetAsideLeavesTheBonusListAndNothingElse) {
    Lexicon lexicon = lexiconOf({U"lame", U"meal", U"male", U"elm", U"ale"});
    const std::set<Text> dictionary{U"lea", U"mel", U"alme", U"lam"};
    const Level before = generate(lexicon, "english", 1, dictionary).at(0);
    lexicon.unlisted = {{U"alme", "unlisted/a.txt:1"}, {U"mel", "unlisted/m.txt:1"}};
    const Level after = generate(lexicon, "english", 1, dictionary).at(0);

    std::vector<Text> kept = before.bonusWords;
    std::erase_if(kept, [](const Text& word) { return word == U"alme" || word == U"mel"; });
    // Both words must have been in the list before. Otherwise nothing would have been set aside
    // and the comparison below would prove little.
    ASSERT_EQ(kept.size(), before.bonusWords.size() - 2);
    EXPECT_EQ(after.bonusWords, kept);
    EXPECT_EQ(after.wheel, before.wheel);
    EXPECT_EQ(gridWordsOf(after), gridWordsOf(before));
}

TEST(Generator, NeitherAWheelNorARecentWordComesAgain) {
    const Lexicon lexicon = lexiconOf({U"cat", U"act", U"top", U"pot", U"coat", U"taco"});
    const std::vector<Level> levels = generate(lexicon, "english", 2);
    // The seed decides which of the two wheels comes first, so they are compared as a set.
    EXPECT_THAT((std::set{sorted(levels[0].wheel), sorted(levels[1].wheel)}), ElementsAre(U"act", U"opt"));

    // Level 3 needs three words, and two of the four in "coat" have only just been seen.
    EXPECT_THAT(
        [&] { generate(lexicon, "english", 3); },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no wheel is left for level 3")));
}

TEST(Generator, TheSeedDecidesTheLevels) {
    const Lexicon lexicon =
        lexiconOf({U"cat", U"act", U"top", U"pot", U"lame", U"meal", U"male", U"elm", U"ale"});
    const auto fileFrom = [&](std::uint32_t seed) {
        return levelFile(generate(lexicon, "english", 3, {}, seed));
    };
    EXPECT_EQ(fileFrom(1), fileFrom(1));
    EXPECT_NE(fileFrom(1), fileFrom(2));
}

TEST(Difficulty, WheelsGrowInTimeWithEasierLevelsBetween) {
    std::map<int, int> firstLevelWith;
    int easierLevels = 0;
    for (int id = 1; id <= kLevelCount; ++id) {
        const Difficulty difficulty = difficultyOf(id);
        // emplace leaves an existing entry alone, so each wheel size keeps the first level that
        // has it.
        firstLevelWith.emplace(difficulty.letters, id);
        // The last key is the largest wheel so far, this level's included. A level that brings a
        // new size therefore never counts as easier, while a wheel of 3 letters after one of 4
        // does.
        easierLevels += difficulty.letters < firstLevelWith.rbegin()->first;
        EXPECT_GE(difficulty.fewestWords, id > 700 ? 8 : 2) << id;
        EXPECT_LE(difficulty.words, id > 2 ? 14 : 3) << id;
    }
    using testing::Le;
    using testing::Pair;
    // ElementsAre also rules out any other size: wheels have 3 to 8 letters, and each size first
    // appears after the smaller ones.
    EXPECT_THAT(firstLevelWith, ElementsAre(Pair(3, 1), Pair(4, 3), Pair(5, Le(20)), Pair(6, Le(80)),
                                            Pair(7, Le(300)), Pair(8, Le(700))));
    EXPECT_GT(easierLevels, kLevelCount / 10);
}

TEST(Output, FilesAreInTheFormsThatTheGameReads) {
    const Grid grid{3, 3, {{U"été", 0, 0, true}, {U"tée", 1, 0, false}}};
    // The first level has no bonus words and so no nIG marker either.
    EXPECT_EQ(levelFile({{1, U"tee", grid}, {2, U"eet", grid, {U"eté", U"eet"}}}),
              "1\t3\t3\ttee\tété|0|0|True\ttée|1|0|False\n"
              "2\t3\t3\teet\tété|0|0|True\ttée|1|0|False\tnIG\teté\teet\n");

    // A bonus word's base that no level lists is no entry.
    const RenderedDefinitions bonus{
        .lines = {{U"mers", {U"Pluriel de mer : ...", U"Deux."}}, {U"aimer", {U"Un."}}}};
    const WordUse use = wordUseOf({{1, U"eet", grid, {U"mers"}}});
    // Lexicon words are numbered first, from 1, and mer stays although no level lists it; the
    // bonus word follows as 3. Comparing parsed JSON ignores spacing and the order of keys, but
    // not the order of entries.
    EXPECT_EQ(nlohmann::json::parse(dictionaryFile(lexiconOf({U"été", U"mer"}), bonus, use)),
              nlohmann::json::parse(R"({"entries": [
        {"name": "été", "id": 1, "desc": ["A \"clue\"."]},
        {"name": "mer", "id": 2, "desc": ["A \"clue\"."]},
        {"name": "mers", "id": 3, "desc": ["Pluriel de mer : ...", "Deux."]}]})"));
}

}  // namespace
}  // namespace ombrila::levels
