/*
 * Starts a model game on data files that a test can replace or damage, and checks what is loaded,
 * what is shown to the player and what happens to the save. Levels are the one thing the game
 * cannot do without: lacking them it stops at a message or stays in the previous language, while
 * faults in zones or dictionary are logged and play goes on. Loads finish while the game runs, so
 * tests start them, run some time and then look. The order of writing files, quitting, waking and
 * reloading decides which data a load sees.
 */
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "framework/core/files/files_utils.h"
#include "game/model/loading/data_loader.h"
#include "tests/support/model_game.h"

namespace ombrila {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Loading, OverlappingLoadsEachFinishOnceWithTheWholeDataOfTheLastLanguage) {
    ModelGame game;
    game.start();
    std::vector<int> finishes;
    // The checks run inside the callback, at the moment a load reports its end, so levels,
    // dictionary and zones must all be in place by then.
    const auto finishing = [&](int load) {
        return [&, load] {
            finishes.push_back(load);
            EXPECT_EQ(GameData::getLevel({1})->gridWidth, 3);
            EXPECT_EQ(GameData::getMaxLevels(), ModelGame::kLevels);
            EXPECT_EQ(GameData::dictionaryWords.size(), 1U);
            EXPECT_TRUE(GameData::getDictionaryByWord("ÉTÉ"));
            EXPECT_EQ(GameData::getZonesCountForActiveMode(), 2);
        };
    };
    JSONUtils::reloadLevelsForCurrentLanguage(finishing(1));
    player().mapLanguage = "French";
    // The last joins the one before, which reads the same language.
    JSONUtils::reloadLevelsForCurrentLanguage(finishing(2));
    JSONUtils::reloadLevelsForCurrentLanguage(finishing(3));
    // Nothing has run since the requests, so level 1 is still the old English one, four cells
    // wide. The callbacks expect the French one, three wide.
    EXPECT_EQ(GameData::getLevel({1})->gridWidth, 4);
    game.run.runFor(1s);
    // The first, of a language no longer wanted, loads once more before it finishes.
    EXPECT_THAT(finishes, ElementsAre(2, 3, 1));
}

TEST(Loading, ANewerLevelFileCountsOnlyWhileItIsNewerAndSound) {
    // Begins with a UTF-8 byte order mark, which the reader has to skip, or the first id would not
    // read as a number.
    const std::string newer = "\xEF\xBB\xBF" + ModelGame::levelsOf(ModelGame::kEnglishLevel, 30);
    // The file is used at saved version 1101 but not at 1100. A single bad line at its end, 13
    // cells wide, discards the file whole, and the levels that came with the game are used
    // instead.
    const struct {
        std::int16_t savedVersion;
        std::string text;
        bool isEncrypted;
        int levels;
    } cases[] = {
        {1101, newer, true, 30},
        {1100, newer, true, ModelGame::kLevels},
        {1101, newer + "31\t13\t1\tcart", true, ModelGame::kLevels},
        {1101, "", true, ModelGame::kLevels},
        {1101, "not encrypted", false, ModelGame::kLevels},
    };
    for (const auto& [savedVersion, text, isEncrypted, levels] : cases) {
        ModelGame game;
        game.start();
        // Version and file must both be in place before the reload, which is what compares and
        // reads them.
        player().apiSaveVersion = savedVersion;
        KPXFilesUtils::writeByteToFile(
            isEncrypted ? cipher::encrypt(text, KPXGameSettings::encryptVector) : text,
            KPXFilesUtils::pathOf("data/ENGLISH_Levels.save"));
        game.reload();
        EXPECT_EQ(GameData::getMaxLevels(), levels) << savedVersion << ", " << text.size() << " bytes";
        // Falling back to the game's own levels is silent.
        EXPECT_THAT(game.root->messages, IsEmpty());
    }
}

TEST(Loading, WithoutLevelsStartUpStopsAtAMessageAndLeavesTheSaveAlone) {
    // An empty file, and a file whose word of three letters does not fit its grid of two cells.
    for (const char* broken : {"", "1\t2\t1\tab\tabc"}) {
        ModelGame game;
        game.start();
        player().startANewMap({3});
        // Quitting writes the save, whose bytes are kept before the levels are damaged. The failed
        // start must leave the same bytes behind.
        game.quit();
        const auto saved = readFile(game.saves / "newGSvg.save");
        game.setData("ENGLISH_Levels.txt", broken);

        game.wake();
        game.root->goGame();
        game.run.runFor(5s);
        // A load that fails after start-up's own must not take the retry away from it.
        JSONUtils::reloadLevelsForCurrentLanguage({});
        game.run.runFor(1s);
        EXPECT_THAT(game.root->messages, ElementsAre("No puzzles"));
        EXPECT_EQ(game.root->sessionsStarted, 0);
        EXPECT_EQ(readFile(game.saves / "newGSvg.save"), saved);

        // With sound levels back in the file, closing the message tries the load again, and the
        // player is still at level 3.
        game.setData("ENGLISH_Levels.txt", ModelGame::levelsOf(ModelGame::kEnglishLevel));
        game.root->closeMessage();
        game.run.runFor(1s);
        EXPECT_EQ(game.root->sessionsStarted, 1);
        EXPECT_EQ(GC::getCurrentLvlForAnalytics(), 3);
    }
}

TEST(Loading, ALanguageWithoutLevelsLeavesThePlayerInTheOneBefore) {
    ModelGame game;
    game.start();
    player().startANewMap({3});
    game.chooseWordLanguage("Spain");
    EXPECT_THAT(game.root->messages, ElementsAre("No puzzles"));
    EXPECT_EQ(player().mapLanguage, "English");
    EXPECT_EQ(GC::getCurrentLvlForAnalytics(), 3);
    // The English dictionary is in use again too, not just the language's name.
    EXPECT_TRUE(GameData::getDictionaryByWord("cat"));
}

TEST(Loading, LevelsFallIntoTheirZonesAndThoseBeyondIntoTheLast) {
    ModelGame game;
    // The game has 20 levels. The third zone starts at 21 and is left out, which makes two. The
    // second ends at 8 but also takes the levels from 9 to 20, as no later zone does.
    game.setData("ZonesInfo.json", R"({"zones": [
        {"fromID": 1, "toID": 5, "zone": "NEW-YORK", "zoneImage": "a", "colorTop": "#336699",
         "backgrounds": [{"ID": 1, "mID": 1, "bck": "night"}]},
        {"fromID": 6, "toID": 8, "zone": "BEACH", "zoneImage": "b"},
        {"fromID": 21, "toID": 30, "zone": "SPACE", "zoneImage": "c", "colorTop": "red"}]})");
    game.start();
    ASSERT_EQ(GameData::getZonesCountForActiveMode(), 2);
    // Without a bottom colour the top one serves for both, and the zone with neither gets white.
    EXPECT_EQ(GameData::getZoneForLevel(5)->bottomColor, Color::hex(0x336699));
    EXPECT_EQ(GameData::getZoneForLevel(5)->getBackgroundForMission(5), "night");
    EXPECT_EQ(GameData::getZoneForLevel(6)->bottomColor, Color::white());
    EXPECT_EQ(GameData::getZoneForLevel(20)->zone, "BEACH");
    EXPECT_EQ(GameData::getZoneForLevel(0), nullptr);
    EXPECT_EQ(GameData::getZoneForLevel(21), nullptr);
    // The zone's name is matched without regard to case, and the list holds the range written in
    // the file, without the levels that fell in later.
    EXPECT_THAT(GameData::getZoneLevelsListFor("beach"), ElementsAre(6, 7, 8));
}

TEST(Loading, TheLevelsLoadWhateverIsWrongWithTheZonesOrTheDictionary) {
    const std::string zone = R"({"fromID": 1, "toID": 5, "zone": "A", "zoneImage": "", "colorTop": "red"})";
    // Brackets 200,000 deep: a reader that called itself for each one could run out of stack and
    // end the program instead of throwing.
    const std::string abyss =
        R"({"a":)" + std::string(200'000, '[') + std::string(200'000, ']') + R"(,"b":1})";
    // Without a text the file is missing. A sound zone before a damaged one is kept, which is why
    // that case expects one zone, and a fault in the dictionary leaves both zones in place.
    const struct {
        const char* file;
        std::optional<std::string> text;
        int zones;
        const char* logged;
    } cases[] = {
        {"ZonesInfo.json", std::nullopt, 0, "Exception in gameInit"},
        {"ZonesInfo.json", "{", 0, "Error in loading zones"},
        {"ZonesInfo.json", abyss, 0, "Error in loading zones"},
        {"ZonesInfo.json", R"({"zones": [)" + zone + R"(, {"fromID": 6}]})", 1, "Error in loading zones"},
        {"ZonesInfo.json", R"({"zones": [)" + zone + "," + zone + "]}", 2, "Exception in gameInit"},
        {"ENGLISH_Dictionary.json", std::nullopt, 2, "There is no dictionary for language: ENGLISH"},
        {"ENGLISH_Dictionary.json", "{}", 2, "Error in loading dictionary"},
        {"ENGLISH_Dictionary.json", abyss, 2, "Number of levels"},
    };
    for (const auto& [file, text, zones, logged] : cases) {
        SCOPED_TRACE(text.value_or(file));
        ModelGame game{KPXVersionType::Test};
        // Removed first in each case, so that a missing file is tested as such and a given text is
        // written afresh.
        std::filesystem::remove(game.resources / "Data" / file);
        if (text) game.setData(file, *text);
        game.start();
        EXPECT_EQ(GameData::getMaxLevels(), ModelGame::kLevels);
        EXPECT_EQ(GameData::getZonesCountForActiveMode(), zones);
        EXPECT_TRUE(game.console.has(logged));
    }
}

}  // namespace
}  // namespace ombrila
