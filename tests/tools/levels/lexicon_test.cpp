/*
 * Checks the loading of a lexicon folder and the search for problems in what was loaded. Loading
 * throws at a line that cannot be split or decoded, or at a word set aside twice, and names the
 * place. findProblems instead goes on and returns a list, which covers spelling, length, blocked
 * words and definitions that give the answer away. Both report a place as file and line, kept in
 * each entry as its origin.
 */
#include "tools/levels/lexicon.h"

#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/support/temp_folder.h"
#include "tools/levels/lexicon_check.h"

namespace ombrila::levels {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<Entry> entriesOf(const std::string& text) {
    std::istringstream lines{text};
    return readEntries(lines, "01.tsv");
}

std::string problemsOf(const char* language, const std::string& text) {
    const Lexicon lexicon{.entries = entriesOf(text), .blocked = {U"darn"}, .accepted = {U"grey"}};
    const auto isSpelledRight = [](const Text& word) { return word != U"kat" && word != U"grey"; };
    return fmt::to_string(fmt::join(findProblems(lexicon, languageNamed(language), isSpelledRight), "\n"));
}

TEST(Lexicon, RanksFollowTheNamesOfTheFiles) {
    const TempFolder folder;
    // Written before 01.tsv, so the order expected below must come from the file names and not
    // from the order of writing.
    folder.write("02.tsv", "yak\tA shaggy ox.\n");
    folder.write("01.tsv", "# Pets\n\ncat\tIt purrs.\r\n");
    folder.write("blocked.txt", "darn\n");
    folder.write("blocked-abbreviations.txt", "etc\n");
    folder.write("accepted.txt", "grey\n");
    folder.write("unlisted/t.txt", "# not words\nter\n");

    const Lexicon lexicon = loadLexicon(folder.path());

    ASSERT_EQ(lexicon.entries.size(), 2u);
    EXPECT_EQ(lexicon.entries[0].definition, U"It purrs.");
    EXPECT_EQ(lexicon.entries[0].origin, "01.tsv:3");
    EXPECT_EQ(lexicon.entries[1].word, U"yak");
    // Words from both blocked files end up in one set.
    EXPECT_THAT(lexicon.blocked, ElementsAre(U"darn", U"etc"));
    EXPECT_THAT(lexicon.accepted, ElementsAre(U"grey"));
    EXPECT_THAT(lexicon.unlisted, ElementsAre(testing::Pair(U"ter", "unlisted/t.txt:2")));

    folder.write("unlisted/u.txt", "ura\nura\n");
    EXPECT_THAT([&] { loadLexicon(folder.path()); },
                testing::ThrowsMessage<std::runtime_error>(
                    HasSubstr("unlisted/u.txt:2: is already at unlisted/u.txt:1")));
}

TEST(Lexicon, AWordSetAsideIsNeitherAGridWordNorAnAcceptedOne) {
    const Lexicon lexicon{
        .entries = entriesOf("cat\tIt purrs.\n"),
        .accepted = {U"grey"},
        .unlisted = {
            {U"cat", "unlisted/c.txt:1"}, {U"grey", "unlisted/g.txt:1"}, {U"ter", "unlisted/t.txt:1"}}};
    // This speller accepts everything, so only the clashes are left to report. ter is in neither
    // of the other lists and gives no problem.
    EXPECT_THAT(findProblems(lexicon, languageNamed("english"), [](const Text&) { return true; }),
                ElementsAre("unlisted/c.txt:1: cat: is a grid word, at 01.tsv:1",
                            "unlisted/g.txt:1: grey: is also in accepted.txt"));
}

TEST(Lexicon, AMalformedLineIsNamed) {
    for (const std::string line : {"dog It barks.", "dog\tIt\tbarks.", "caf\xe9\tNot UTF-8."}) {
        EXPECT_THAT([&] { entriesOf("cat\tIt purrs.\n" + line); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("01.tsv:2: ")));
    }
}

TEST(Lexicon, EachUnfitEntryIsReportedWithItsReason) {
    // Each case needs a language, as its letters and stems decide the outcome: ñ is refused in
    // French. The giveaway cases ignore capitals and look inside words, so ear is found in
    // HEARING, and dancer is caught by the stem that it shares with dancing.
    const struct {
        const char* language;
        std::string lines;
        const char* problem;
    } cases[] = {
        {"english", "ox\tA bull.", "01.tsv:1: ox: must have 3 to 8 letters"},
        {"english", "crocodile\tA reptile.", "3 to 8 letters"},
        {"english", "Rome\tA city.", "lower-case letters"},
        {"french", "año\tDouze mois.", "lower-case letters"},
        {"english", "kat\tIt purrs.", "spelling dictionary"},
        {"english", "darn\tTo mend.", "block list"},
        {"english", "cat\tIt purrs.\ncat\tIt mews.", "01.tsv:2: cat: is already at 01.tsv:1"},
        {"english", "cat\t", "no definition"},
        {"english", "cat\t" + std::string(141, 'x'), "141 characters"},
        {"english", "ear\tIt is for HEARING.", "holds the word, in \"hearing\""},
        {"english", "dancer\tOne seen dancing.", "holds the stem, in \"dancing\""},
        {"french", "écolier\tIl va à l'École.", "holds the stem, in \"école\""},
        {"spanish", "cocina\tLugar del cocinero.", "holds the stem"},
    };
    for (const auto& [language, lines, problem] : cases)
        EXPECT_THAT(problemsOf(language, lines), HasSubstr(problem));
}

// grey passes only because it is accepted, and care may mention a car without this counting as its
// stem. célébrée has 8 letters in 11 bytes, and its definition 140 letters in 280 bytes, both just
// within the limits.
TEST(Lexicon, SoundEntriesPass) {
    EXPECT_EQ(problemsOf("english", "grey\tLike ash.\ncare\tWhat a car needs."), "");
    // Lengths count letters, not bytes, and words may differ by an accent alone.
    EXPECT_EQ(problemsOf("french", "célébrée\t" + encode(Text(140, U'à')) + "\nmur\tParoi.\nmûr\tÀ point."),
              "");
}

}  // namespace
}  // namespace ombrila::levels
