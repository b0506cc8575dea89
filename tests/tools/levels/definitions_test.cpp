/*
 * Covers the path of a bonus word's meaning from its line in a bonus file to the text shown, and
 * the report on words that still lack one. Lines are written to a temporary folder, loaded, and
 * rendered against a small fixed lexicon, in which references find the meaning of their base.
 * Trouble shows in two ways: a line of the wrong shape makes the load throw, while a well-formed
 * line with wrong content is listed among the problems. The report test skips the files and builds
 * its definitions directly.
 */
#include "tools/levels/definitions.h"

#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/support/temp_folder.h"
#include "tools/levels/coverage.h"
#include "tools/levels/word_use.h"

namespace ombrila::levels {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Keeps the rendered definitions and turns them into plain strings, so that a test can compare a
// word's lines or all the problems in one expectation.
struct Rendered {
    RenderedDefinitions definitions;

    // Joins the lines of a word in their stored order. A word without lines gives "(none)", which
    // keeps a missing entry apart from one whose text is empty.
    std::string linesOf(const Text& word) const {
        const auto found = definitions.lines.find(word);
        if (found == definitions.lines.end()) return "(none)";
        std::vector<std::string> lines;
        for (const Text& line : found->second) lines.push_back(encode(line));
        return fmt::to_string(fmt::join(lines, " | "));
    }

    std::string problems() const { return fmt::to_string(fmt::join(definitions.problems, "\n")); }
};

// Writes the lines to a single bonus file, which is why the expected places all begin with
// bonus/a.tsv. The file of aspirated words is written only when the caller gives some, so the
// other tests also cover loading without it.
Rendered render(const char* language, const std::string& bonusLines, const std::string& aspirated = "") {
    const TempFolder folder;
    folder.write("bonus/a.tsv", bonusLines);
    if (!aspirated.empty()) folder.write("aspirated-h.txt", aspirated);
    // tea and thé serve as bases that the bonus file need not define, and tae is a word set aside.
    // The tests rely on these three words and on the origin of tae.
    const Lexicon lexicon{
        .entries = {{U"tea", U"A hot drink.", "01.tsv:1"}, {U"thé", U"Boisson chaude.", ""}},
        .unlisted = {{U"tae", "unlisted/t.txt:1"}}};
    return {renderDefinitions(loadBonusDefinitions(folder.path()), lexicon, languageNamed(language))};
}

TEST(BonusDefinitions, ReferencesTakeTheMeaningOfTheirBase) {
    const Rendered english = render("english",
                                    "teas\t=plural tea\n"
                                    "# a comment\n"
                                    "saw\tA tool with teeth for cutting wood.\tTo cut with that tool.\n"
                                    "saws\t=plural saw\t=form saw#2\n"
                                    "ore\tRock from which a metal is taken.\n");
    EXPECT_EQ(english.problems(), "");
    // The base's first letter is lowered, because its meaning now follows a colon: "A hot drink."
    // becomes "a hot drink."
    EXPECT_EQ(english.linesOf(U"teas"), "Plural of tea: a hot drink.");
    // A reference without a number takes the first meaning of its base, and #2 takes the second,
    // counted from 1. Each reference becomes a line of its own, in the order written.
    EXPECT_EQ(english.linesOf(U"saws"),
              "Plural of saw: a tool with teeth for cutting wood. | Form of saw: to cut with that tool.");
    EXPECT_EQ(english.linesOf(U"ore"), "Rock from which a metal is taken.");

    // French elides "de" before a vowel and a mute h, and sets a no-break space before the colon.
    const Rendered french = render("french",
                                   "thés\t=pluriel thé\n"
                                   "aimer\tAvoir de l'affection.\n"
                                   "aimons\t=forme aimer\n"
                                   "habiter\tVivre quelque part.\n"
                                   "habite\t=forme habiter\n"
                                   "hibou\tOiseau de nuit.\n"
                                   "hiboux\t=pluriel hibou\n"
                                   "yeti\tSinge des neiges.\n"
                                   "yetis\t=pluriel yeti\n"
                                   "yttria\tOxyde d'yttrium.\n"
                                   "yttrias\t=pluriel yttria\n"
                                   "œuf\tProduit de la poule.\n"
                                   "œufs\t=pluriel œuf\n",
                                   "hibou\n");
    EXPECT_EQ(french.problems(), "");
    EXPECT_EQ(french.linesOf(U"thés"), "Pluriel de thé\u00a0: boisson chaude.");
    EXPECT_EQ(french.linesOf(U"aimons"), "Forme d'aimer\u00a0: avoir de l'affection.");
    EXPECT_EQ(french.linesOf(U"habite"), "Forme d'habiter\u00a0: vivre quelque part.");
    // hibou keeps its "de" because it is listed in aspirated-h.txt; habiter, which is not listed,
    // is elided.
    EXPECT_EQ(french.linesOf(U"hiboux"), "Pluriel de hibou\u00a0: oiseau de nuit.");
    // A y elides only by what follows it: yeti, with a vowel next, keeps "de", while yttria, with
    // a consonant next, takes "d'". The œ of œuf counts as a vowel.
    EXPECT_EQ(french.linesOf(U"yetis"), "Pluriel de yeti\u00a0: singe des neiges.");
    EXPECT_EQ(french.linesOf(U"yttrias"), "Pluriel d'yttria\u00a0: oxyde d'yttrium.");
    EXPECT_EQ(french.linesOf(U"œufs"), "Pluriel d'œuf\u00a0: produit de la poule.");

    // Spanish elides nothing, even before the a of amar, and sets no space before the colon.
    EXPECT_EQ(render("spanish", "amar\tQuerer mucho.\namó\t=forma amar\n").linesOf(U"amó"),
              "Forma de amar: querer mucho.");

    // A grid word's line gives its forms a plainer meaning than its hint, and the grid keeps the hint.
    const Rendered plainer = render("english", "teas\t=plural tea\ntea\tA drink made from dried leaves.\n");
    EXPECT_EQ(plainer.problems(), "");
    EXPECT_EQ(plainer.linesOf(U"teas"), "Plural of tea: a drink made from dried leaves.");
    EXPECT_EQ(plainer.linesOf(U"tea"), "(none)");
}

TEST(BonusDefinitions, EachFaultIsNamedWithItsPlace) {
    // Each case gives the content of the bonus file and a part of the expected problem. Cases that
    // expect a place with :1 or :2 also check that lines are counted from 1.
    const struct {
        std::string lines;
        const char* problem;
    } cases[] = {
        {"teas\t=plurel tea",
         "bonus/a.tsv:1: teas: \"=plurel tea\" should be ={kind} {base}, a kind among: plural,"},
        {"teas\t=plural", "should be ={kind} {base}"},
        {"cups\t=plural cup", "its base cup has no definition"},
        {"teas\t=plural tea#2", "its base tea has no line 2"},
        {"teas\t=plural tea#x", "names no line of its base"},
        {"cup\t=plural tea\ncups\t=plural cup", "cups: its base cup is itself defined by a reference"},
        {"tea\t=plural tee",
         "tea: is a grid word, whose line may only hold the meanings that its forms take"},
        {"tae\tA word.", "tae: has a definition but is set aside at unlisted/t.txt:1"},
        {"Teas\t=plural tea", "Teas: may only hold lower-case letters of the language"},
        {"te as\tDrinks.", "may only hold lower-case letters"},
        {"ore\tA rock.\nore\tA stone.", "bonus/a.tsv:2: ore: is already at bonus/a.tsv:1"},
        {"ore\ta rock.", "\"a rock.\" should start with a capital and end with a full stop"},
        {"ore\tA rock", "should start with a capital and end with a full stop"},
        {"ore\tA " + std::string(138, 'x') + ".", "has 141 characters"},
        {"ores\t=plural ore\nore\tA " + std::string(125, 'x') + ".", "ores: \"Plural of ore: a x"},
    };
    // Length is checked on the rendered text too. In the last case ore's own meaning has 128
    // characters, but "Plural of ore: " adds 15 and makes 143 for ores, above the limit of 140.
    for (const auto& [lines, problem] : cases)
        EXPECT_THAT(render("english", lines).problems(), HasSubstr(problem));
    // The longest meaning that passes: "A ", 137 letters and the full stop make 140 characters.
    // One letter more is the case of 141 above.
    EXPECT_EQ(render("english", "ore\tA " + std::string(137, 'x') + ".").problems(), "");
}

TEST(BonusDefinitions, AMalformedLineStopsTheLoad) {
    for (const std::string line : {"ore", "ore\t", "ore\tOne.\tTwo.\tThree.", "ore\t\tA rock."}) {
        const TempFolder folder;
        folder.write("bonus/o.tsv", "ores\t=plural ore\n" + line + "\n");
        EXPECT_THAT([&] { loadBonusDefinitions(folder.path()); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("bonus/o.tsv:2: ")));
    }
    const TempFolder empty;
    // A folder without any bonus files is no failure; it loads as no entries.
    EXPECT_TRUE(loadBonusDefinitions(empty.path()).entries.empty());
}

TEST(BonusDefinitions, TheReportCountsTheLevelsWordsAndListsThoseWithout) {
    std::istringstream levelFile{
        "1\t3\t3\taet\ttea|0|0|True\tate|1|0|False\tnIG\teat\teta\n"
        "2\t3\t3\taet\ttea|0|0|True\tnIG\tate\teat\n"
        "3\t4\t4\taest\tseat|0|0|True\tnIG\tteas\teat\tsate\n"};
    // A level line holds its number, width, height and wheel, then grid words as
    // word|column|row|across. The words after nIG are bonus words, and a level may have none.
    const WordUse use = readWordUse(levelFile);
    EXPECT_THAT(use.gridWords,
                ElementsAre(testing::Pair(U"ate", 1), testing::Pair(U"seat", 1), testing::Pair(U"tea", 2)));
    // ate is a bonus word in level 2 but a grid word in level 1, so it is missing here, and its
    // count above stays at 1 because only its grid listing is counted.
    EXPECT_THAT(use.bonusOnlyWords, ElementsAre(testing::Pair(U"eat", 3), testing::Pair(U"eta", 1),
                                                testing::Pair(U"sate", 1), testing::Pair(U"teas", 1)));

    const Lexicon lexicon{
        .entries = {
            {U"tea", U"A drink."}, {U"ate", U"Had food."}, {U"seat", U"A chair."}, {U"sate", U"To fill."}}};
    // sate is left out here on purpose: it has its meaning from the lexicon, and the report must
    // accept either source.
    const RenderedDefinitions definitions{.lines = {{U"eat", {U"To have food."}}, {U"teas", {U"Drinks."}}}};
    // Three of the four bonus-only words are defined, which is 75 %. Weighted by listings, eat
    // counts 3 and teas and sate 1 each, so 5 of 6, or 83.3 %. Only eta remains for the list.
    EXPECT_EQ(coverageReport(use, lexicon, definitions),
              "grid words: 3 of 3 defined (100.0 %), 100.0 % of the 4 times that levels list them\n"
              "bonus-only words: 3 of 4 defined (75.0 %), 83.3 % of the 6 times that levels list them\n"
              "without a definition, with the number of levels that list it:\n"
              "eta\t1\n");
}

}  // namespace
}  // namespace ombrila::levels
