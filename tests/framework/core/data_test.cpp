/*
 * Checks the readers of comma-separated and key-value text, and the store of typed tuning values.
 * The reader tests work on strings alone. The tuning tests set up a game as well, since the store
 * reports missing keys to the console and looks for a downloaded file before it falls back to the
 * built-in resource.
 */
#include <gmock/gmock.h>

#include "framework/core/data/byte_reader.h"
#include "framework/core/data/holder_source.h"
#include "framework/core/data/tuning_data.h"
#include "framework/core/files/files_utils.h"
#include "tests/support/test_game.h"

namespace ombrila {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using Records = std::vector<std::vector<std::string>>;

TEST(Csv, CutsRecordsIntoFields) {
    // Some results are easy to break unnoticed: an empty last field is dropped while one in the
    // middle stays, a line break of two characters inside quotes becomes two newlines, and text
    // before an opening quote is lost. A quote still open at the end of the text drops its whole
    // record, but one that is the last character of its line does not.
    const std::pair<const char*, Records> cases[] = {
        {"a,b,c", {{"a", "b", "c"}}},
        {"a,,c\na,b,", {{"a", "", "c"}, {"a", "b"}}},
        {R"(key,"Hello, world")", {{"key", "Hello, world"}}},
        {R"(key,"He said ""hi""")", {{"key", R"(He said "hi")"}}},
        {R"("a","",é)", {{"a", "", "é"}}},
        {"key,\"one\ntwo\"\nnext", {{"key", "one\ntwo"}, {"next"}}},
        {"key,\"one\r\ntwo\"\r\n", {{"key", "one\n\ntwo"}}},
        {R"(key,first\nsecond)", {{"key", "first\nsecond"}}},
        {"\n\x01\n\t\té\n\n", {{"é"}}},
        {"ab\"cd,e\nf\",g", {{"cd,e\nf", "g"}}},
        {"a\nab\"cd,e\nf", {{"a"}}},
        {"a,\"\nb", {{"a"}, {"b"}}},
        {R"("ab"x,c)", {{"ab", R"(ab"x)", "c"}}},
        {"", {}},
        {"\r\n\r\n", {}},
    };
    for (const auto& [text, expected] : cases) {
        KPXByteReader reader{text};
        // Records are copied as they come, until ReadCSV returns null.
        Records records;
        while (const auto* record = reader.ReadCSV()) records.push_back(*record);
        EXPECT_EQ(records, expected) << text;
    }
}

TEST(Csv, ReadsKeyAndValueLines) {
    // Lines without a sign, without a key or without a value are left out, as is the commented
    // one. The first sign divides, so "x=y" stays whole, and the later "a" replaces the earlier.
    KPXByteReader reader{"a = 1\n// b = 2\nno sign\n=3\nc=\n d = x=y\\nz \r\na=2"};
    EXPECT_THAT(reader.ReadDictionary(), ElementsAre(Pair("a", "2"), Pair("d", "x=y\nz")));
}

TEST(TuningData, ReadsEveryKindFromATuningList) {
    TestGame game;
    KPXData data;
    // Kinds are kept apart: the later integer "n" replaces the first, while the float "n" lives
    // beside it. A null value leaves its key unset, and an unknown type is passed over without
    // failing the load.
    EXPECT_TRUE(data.loadFromCloudJson(R"([
        {"ID": "n", "TYPE": "i", "VALUE": 1}, {"ID": "n", "TYPE": "i", "VALUE": "-2"},
        {"ID": "n", "TYPE": "f", "VALUE": 0.25}, {"ID": "on", "TYPE": "b", "VALUE": "TRUE"},
        {"ID": "s", "TYPE": "s", "VALUE": " é "}, {"ID": "ints", "TYPE": "a", "VALUE": "1, 2"},
        {"ID": "floats", "TYPE": "af", "VALUE": "0.5f,1,2.25f"},
        {"ID": "empty", "TYPE": "i", "VALUE": null}, {"ID": "odd", "TYPE": "?", "VALUE": 1}])"));
    EXPECT_EQ(data.getInt("n"), -2);
    EXPECT_EQ(data.getFloat("n"), 0.25f);
    EXPECT_TRUE(data.getBool("on"));
    EXPECT_EQ(data.getString("s"), " é ");
    EXPECT_THAT(*data.getFArray("floats"), ElementsAre(0.5f, 1, 2.25f));
    EXPECT_EQ(data.getIArrayValue("ints", 1, 9), 2);
    // Index 2 lies just past the two entries, so the fallback is returned.
    EXPECT_EQ(data.getIArrayValue("ints", 2, 9), 9);
    EXPECT_EQ(data.getInt("empty", 9), 9);
    EXPECT_TRUE(game.console.has("getInt with key: empty doesn't exist!"));

    const HolderSource source{data, "GameData"};
    EXPECT_THAT(source.statics, HasSubstr("// STRING\nstatic inline std::string Data_s = \" é \";\n"));
    EXPECT_THAT(source.statics, HasSubstr("static inline std::vector<int> Data_ints = {1, 2};\n"));
    EXPECT_THAT(source.updates, HasSubstr("GameData::Data_on = data.getBool(\"on\");\n"));
}

TEST(TuningData, ABrokenListFailsAndKeepsWhatCameBefore) {
    TestGame game;
    KPXData data;
    // All texts go into the same data. The last one stores 1 before "2x" fails, and that 1 must
    // survive.
    for (const char* text :
         {"", "{}", "[1]", R"([{"ID": "a", "TYPE": "i"}])",
          R"([{"ID": "a", "TYPE": "i", "VALUE": 1}, {"ID": "a", "TYPE": "i", "VALUE": "2x"}])"}) {
        EXPECT_FALSE(data.loadFromCloudJson(text)) << text;
    }
    EXPECT_EQ(data.getInt("a"), 1);
}

TEST(TuningData, ADownloadedFileThatParsesReplacesTheResource) {
    const TempFolder resources;
    // The first row has no value and the second no name; neither may keep the coins from being
    // read.
    resources.write("Data/builtIn.txt", "short\ti\r\n\ti\tx\r\ncoins\ti\t150\r\n");
    TestGame game{{.resourceFolder = resources.path()}};
    const auto loadedCoins = [] {
        // New data each time, so that the number comes from a file and not from an earlier load.
        KPXData data;
        data.loadFromResourceFile("builtIn", "mainData");
        return data.getInt("coins");
    };
    EXPECT_EQ(loadedCoins(), 150);
    KPXData::saveToResourceFile(R"([{"ID": "coins", "TYPE": "i", "VALUE": 300}])", "mainData");
    EXPECT_EQ(loadedCoins(), 300);
    // Puts a record that cannot be decrypted in place of the download, which sends the load back
    // to the resource and its 150.
    KPXFilesUtils::writeByteToFile("not encrypted", KPXFilesUtils::pathOf("data/mainData"));
    EXPECT_EQ(loadedCoins(), 150);
}

}  // namespace
}  // namespace ombrila
