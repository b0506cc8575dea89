/*
 * Checks the readers of level texts, old level JSON, dictionaries, zones and colours, mostly
 * through tables of an input and its expected result. Damaged input is as important here as sound
 * input: a level text fails whole, while a dictionary drops its bad entries and keeps the rest.
 * Dictionaries have two readers, a fast one that declines any shape it does not know and a full
 * one that decides what such a text holds. Many inputs carry accented letters, so that counting or
 * comparing bytes instead of characters shows up.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "game/model/data/zone_model.h"
#include "game/model/loading/dictionary_fast_path.h"
#include "game/model/loading/dictionary_json.h"
#include "game/model/loading/html_color.h"
#include "game/model/loading/level_text.h"

namespace ombrila {
namespace {

using testing::ElementsAre;

/// The grids of a level text, one after the other, or "fails".
std::string gridsOf(std::string_view text) {
    // One bad line costs the grids of the good lines too, as the reader's exception leaves nothing
    // to join.
    try {
        std::vector<std::string> grids;
        for (const LevelPtr& level : readLevelText(text, "Spain")) {
            grids.push_back(fmt::to_string(fmt::join(level->grid, "")));
        }
        return fmt::to_string(fmt::join(grids, " "));
    } catch (const std::exception&) {
        return "fails";
    }
}

TEST(LevelText, LoadsOrFailsWhole) {
    // A line holds id, width, height, wheel letters and then words as text|x|y|across. In the
    // first case año fills the top row of a 3 by 2 grid and oy runs down from x 2, which gives AÑO
    // and 00Y, with 0 for an empty cell. A word with x but no y goes to the start, as ab|1 gives
    // AB0. A word across may run on into the next row, as in 0ABC, but not past the last cell.
    // Eight wheel letters pass and nine fail, with ñ counted as one although it takes two bytes.
    const std::pair<const char*, const char*> cases[] = {
        {"1\t3\t2\tañoy\taño|0|0|True\toy|2|0| fALSE ", "AÑO00Y"},
        {"1\t2\t1\tab\tab\r\nstray\ttext\r\n\r\n +2 \t2\t1\tab\tba\r\n", "AB BA"},
        {"1\t2\t1\tab\tab\n2\t2\t1\tab\tba", "AB BA"},
        {"\r\n1\t2\t1\tab\tab\r\n", "AB"},
        {"1\t3\t1\tab\tab|1", "AB0"},
        {"1\t3\t1\tab\tab||3|False", "AB0"},
        {"1\t3\t1\tab\tab|1|0", "0AB"},
        {"1\t3\t1\tab\t\tab\t\tnIG\tba|1|0|True", "AB0"},
        {"1\t2\t2\tabc\tabc|1|0|True", "0ABC"},
        {"1\t1\t1\tñabcdefg", "0"},
        {"1\t1\t1\tñabcdefgh", "fails"},
        {"1\t2\t1\tab\tab\nx\t2\t1\tab\tab", "fails"},
        {"1\t2\t1", "fails"},
        {"1\t0\t1\tab", "fails"},
        {"1\t1\t13\tab", "fails"},
        {"1\t-1\t-1\tab", "fails"},
        {"1\t2\t1\tab\tab|0|x|True", "fails"},
        {"1\t2\t1\tab\tab|0|0|across", "fails"},
        {"1\t2\t1\tab\tab|1|0|True", "fails"},
        {"1\t2\t1\tab\tab|-1|0|True", "fails"},
        {"1\t12\t12\tab\tab|0|2147483647|False", "fails"},
        {"1\t2\t1\tab\ta\xE9", "fails"},
    };
    // The input is printed with a failure, since the cases share this one line.
    for (const auto& [text, grids] : cases) EXPECT_EQ(gridsOf(text), grids) << text;
}

TEST(LevelText, TheOldFormIsReadAndCheckedLikeALine) {
    const Json whole = Json::parse(R"({"id": 7, "width": 2, "height": 3,
        "words": [{"answer": "été", "question": "?", "letters": ["e", "t", "e"], "gridX": 1, "horizontal": false}],
        "wordsNotOnGrid": [{"word": "et", "coins": 4}]})");
    const LevelPtr level = readOldLevelJson(whole, "French");
    // The grid is 2 wide and 3 high. The word runs down from x 1, and the row left out counts as
    // 0, so its letters land in cells 1, 3 and 5.
    EXPECT_THAT(level->grid, ElementsAre("0", "É", "0", "T", "0", "É"));
    EXPECT_THAT(level->getLettersForJourneUI(), ElementsAre("e", "t", "e"));
    EXPECT_EQ(level->totalNormalWordsToUnlock, 1);
    EXPECT_EQ(level->coinsForSpecialWord("et"), 4);
    EXPECT_EQ(Json::parse(level->fullJSON), whole);

    for (const char* change : {R"({"id": null})", R"({"width": 13})", R"({"height": 2})", R"({"width": 2.5})",
                               R"({"words": null})", R"({"words": [{"answer": "a"}]})",
                               R"({"letters": ["a", "b", "c", "d", "e", "f", "g", "h", "i"]})"}) {
        // A merge patch removes a member set to null and replaces an array whole, so each change
        // spoils one thing in a sound level. With height 2 the third letter of the word has no
        // row. The new list of words loses the wheel's letters, which stood in its first word.
        Json damaged = whole;
        damaged.merge_patch(Json::parse(change));
        EXPECT_THROW(readOldLevelJson(damaged, "French"), std::exception) << change;
    }
}

TEST(Words, OnlyTheLanguagesLowerCaseAccentsMayBeLeftOut) {
    // The typed form may drop an accent that the language allows, and case does not matter: année
    // matches ANNEE. A capital É in the word itself keeps its accent, so ete does not match it.
    // The ç of French and the ñ of Spanish are letters of their own and must be typed, and in
    // English no accent may be left out.
    const struct {
        const char* language;
        const char* word;
        const char* spelled;
        bool matches;
    } cases[] = {
        {"French", "année", "ANNEE", true}, {"French", "àèùéâêîôûëïüÿæ", "aeueaeioueiuya", true},
        {"French", "Été", "ete", false},    {"French", "reçu", "RECU", false},
        {"French", "cœur", "CŒUR", true},   {"Spain", "áéíóúü", "aeiouu", true},
        {"Spain", "año", "ano", false},     {"Spain", "año", "AÑO", true},
        {"English", "café", "cafe", false},
    };
    for (const auto& [language, word, spelled, matches] : cases) {
        EXPECT_EQ(WordModel{.wordToEqual = compareForm(word, language)}.isEqualTo(spelled), matches) << word;
    }
}

TEST(Definitions, AreCutAfter150Characters) {
    std::string line;
    // 148 letters and the two line breaks put after an entry make exactly 150, which is not cut.
    // They are 296 bytes, so a limit counted in bytes would cut here.
    for (int letter = 0; letter < 148; ++letter) line += "é";
    EXPECT_EQ(DictionaryModel{.wordsList = {line}}.getCutedFormatedDesc(), line + "\n\n");
    const DictionaryModel longer{.wordsList = {line + "ñandú"}};
    // 148 letters leave room for two more, so ñandú is cut to ña before the dots.
    EXPECT_EQ(longer.getCutedFormatedDesc(), line + "ña...");
    EXPECT_TRUE(longer.isThisWordExistInDesc("ÉÑA"));
    // The search looks in the cut text, where ñandú no longer stands in full.
    EXPECT_FALSE(longer.isThisWordExistInDesc("ñandú"));
}

TEST(Definitions, DamagedEntriesAreLeftOutAndTheFirstOfAWordStays) {
    // Été and été are one word, and the first keeps its place. The entries with a fractional id,
    // without desc or that are no object drop out. A desc of null is accepted, and ete without
    // accents is a word of its own, which makes two.
    const Dictionary dictionary = readDictionaryJson(R"({"entries": [
        {"name": "Été", "id": 1, "desc": ["a", "b"]}, {"name": "été", "id": 2, "desc": []},
        {"name": "half", "id": 3.5, "desc": []}, {"name": "bare", "id": 4}, 7,
        {"name": "ete", "id": 5, "desc": null}]})")
                                      .value();
    EXPECT_EQ(dictionary.size(), 2U);
    EXPECT_EQ(dictionary.find("été")->getFormatedDesc(), "a\n\nb\n\n");
    for (const char* text : {"{", "[]", "{}", R"({"entries": 1})"})
        EXPECT_FALSE(readDictionaryJson(text)) << text;
}

std::optional<Dictionary> fastRead(std::string_view text) {
    return readDictionaryFastPath(std::make_shared<const std::string>(text));
}

TEST(Definitions, TheMakersShapeIsReadFastAndEveryOtherIsLeftToTheFullReader) {
    // Spaces, another order of keys, a negative id and the largest int are all within the fast
    // reader's shape. The second entry repeats the first word in lower case and must not replace
    // it, so three entries make two words and the id stays -7.
    const std::optional<Dictionary> fast = fastRead(
        "{\"entries\":[\n{\"name\":\"Été\",\"id\":-7,\"desc\":[\"Saison « chaude ».\",\"Dit \\\"ça\\\" \\\\ "
        "\\/.\"]},\n"
        " { \"desc\" : [ ] , \"id\" : 0 , \"name\" : \"été\" } "
        ",{\"name\":\"año\",\"id\":2147483647,\"desc\":[\"x\"]}\n]}\n");
    ASSERT_TRUE(fast);
    EXPECT_EQ(fast->size(), 2U);
    EXPECT_EQ(fast->find("été")->word, "Été");
    EXPECT_EQ(fast->find("été")->wordID, -7);
    EXPECT_THAT(fast->find("été")->wordsList, ElementsAre("Saison « chaude ».", "Dit \"ça\" \\ /."));
    EXPECT_EQ(fast->find("año")->wordID, 2147483647);
    // An empty list is a dictionary without words, not a refusal.
    EXPECT_TRUE(fastRead(R"({"entries":[]})").value().empty());

    // Valid JSON of another shape reads as it always did; so does a damaged text.
    const struct {
        const char* text;
        std::size_t entries;
    } others[] = {
        {R"({"entries":[{"name":"a","id":1,"desc":null}]})", 1},
        {R"({"entries":[{"name":"a","id":1,"desc":["b"],"note":2}]})", 1},
        {R"({"entries":[{"name":"caf\u00e9","id":1,"desc":["b"]}]})", 1},
        {R"({"entries":[{"name":"a","id":1.0,"desc":[]},{"name":"b","id":2,"desc":[]}]})", 1},
        {R"({"entries":[{"name":"a","id":2147483648,"desc":[]}]})", 0},
        {R"({"entries":[{"name":"a","id":01,"desc":[]}]})", 0},
        {R"({"entries":[{"name":"a","name":"b","id":1,"desc":[]}]})", 1},
        {R"({"version":1,"entries":[{"name":"a","id":1,"desc":[]}]})", 1},
        {R"({"entries":[{"name":"a","id":1,"desc":[]}]} x)", 0},
        {R"({"entries":[{"name":"a","id":1,"desc":["b)", 0},
        {"{\"entries\":[{\"name\":\"caf\xe9\",\"id\":1,\"desc\":[]}]}", 0},
        {"{\"entries\":[{\"name\":\"a\tb\",\"id\":1,\"desc\":[]}]}", 0},
        // A value that does not read, followed by the same key once more.
        {R"({"entries":[{"name":,"name":"chat","id":1,"desc":["x"]}]})", 0},
        {R"({"entries":[{"name":"chat","id":,"id":1,"desc":["x"]}]})", 0},
        {R"({"entries":[{"name":"a\q,"name":"chat","id":1,"desc":["x"]}]})", 0},
        {R"({"entries":[{"name":"chat","id":1,"desc":["a", ,"desc":["x"]}]})", 0},
    };
    for (const auto& [text, entries] : others) {
        EXPECT_FALSE(fastRead(text)) << text;
        // No dictionary and an empty one both count as 0 here.
        EXPECT_EQ(readDictionaryJson(text).value_or(Dictionary{}).size(), entries) << text;
    }
}

TEST(Zones, GiveEveryLevelABackground) {
    // The zone starts at level 5 and its three backgrounds repeat in turn: 5 is a, 6 is a, 7 is b
    // and 8 is a again. Level 4, just before the zone, gets the last one instead of reading
    // outside the list.
    const ZoneModel zone{.fromID = 5, .missionsBackgroudnList = {{1, 1, "a"}, {2, 2, "a"}, {3, 3, "b"}}};
    EXPECT_EQ(zone.getBackgroundForMission(4), "b");
    EXPECT_EQ(zone.getBackgroundForMission(7), "b");
    EXPECT_EQ(zone.getBackgroundForMission(8), "a");
    EXPECT_THAT(zone.getAllBackgrounds(), ElementsAre("a", "b"));
}

TEST(Zones, TakeColoursAsHtmlWritesThem) {
    // Short forms double each digit, so #ff0 is #ffff00, and a fourth digit or pair is the alpha,
    // here opaque. Names may be written in either case.
    for (const char* text : {"#ff0", "#FF0F", "#ffff00", "#FFFF00FF", "Yellow"}) {
        EXPECT_EQ(parseHtmlColor(text), Color::hex(0xFFFF00)) << text;
    }
    // The sign in #-ff would pass a plain number reader, and five digits fit none of the forms.
    for (const char* text : {"", "#", "#ff00f", "#ggg", "ffff00", "#-ff"})
        EXPECT_FALSE(parseHtmlColor(text)) << text;
}

}  // namespace
}  // namespace ombrila
