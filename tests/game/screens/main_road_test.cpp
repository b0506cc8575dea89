/*
 * Plays the game from the first start onwards and checks that progress outlives restarts. The
 * tests cover a new player's first twelve levels, a level quit halfway, saved records that have
 * become unusable, and a save in the legacy format. Most of them follow one pattern: bring the
 * player to a state, restart, then compare what GC has loaded with what was there before.
 * progress() supplies the snapshot for the two tests about a level that was quit.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "framework/core/files/files_utils.h"
#include "framework/ui/text/localization.h"
#include "game/model/gc.h"
#include "game/screens/effects/coin_counter.h"
#include "game/screens/win/win_ui.h"
#include "tests/support/test_player.h"

namespace ombrila {
namespace {

using testing::ElementsAre;

/// All that a player would miss if it were lost.
auto progress() {
    const LevelPtr level = GC::getActiveLevel();
    std::vector<GridMapType> cells;
    for (int cell = 0; cell < level->gridWidth * level->gridHeight; ++cell) {
        cells.push_back(GC::game()->getMapType(cell));
    }
    // The tuple holds values, so a snapshot taken before a restart can still be compared once GC
    // has loaded its state again. The flag of getUnlockedWordsID separates the words on the grid
    // (false) from the bonus words (true).
    return std::tuple{level->lvlID,
                      cells,
                      GC::game()->getUnlockedWordsID(false),
                      GC::game()->getUnlockedWordsID(true),
                      GC::game()->coins,
                      GC::game()->userSpecial_freeLetters};
}

TEST(MainRoad, ANewPlayerGoesThroughTwelveLevelsAndFindsALevelThatWasQuitAsItWasLeft) {
    TestPlayer player{{.language = SystemLanguage::Finnish}};
    ASSERT_TRUE(player.waitUntil([] { return TestPlayer::reads("Español"); }));
    EXPECT_THAT(player.panels(), ElementsAre("StartLogoUI", "LanguageUI"));
    player.tap("btnFrench");
    player.tap("btnAccept");
    EXPECT_EQ(GC::game()->language, KPXLocalization::FRENCH);
    // Turns tracking down, which the check of isTrackingEnabled below relies on.
    player.tap("btnNO");
    ASSERT_TRUE(player.waitUntil([] { return TestPlayer::panels() == std::vector<std::string>{"GamesUI"}; }));
    EXPECT_FALSE(GC::game()->isTrackingEnabled);
    EXPECT_EQ(GC::activeLevel.level, 1);
    EXPECT_EQ(GC::game()->userSpecial_freeLetters, 9);
    EXPECT_EQ(GC::game()->mapLanguage, KPXLocalization::FRENCH) << "the puzzles follow the choice";
    EXPECT_EQ(GameData::loadedLanguage, KPXLocalization::FRENCH);

    player.win(1);
    EXPECT_FALSE(player.sees("FinishGameUI")) << "level 2 follows level 1 at once";
    EXPECT_EQ(GC::activeLevel.level, 2);
    EXPECT_EQ(GC::game()->coins, 150);

    player.win(1);
    EXPECT_TRUE(player.reads("Niveau 3"));
    EXPECT_GT(GC::game()->coins, 150);
    // The screen shows only the gain: with 170 coins, for example, it has to read "20 x".
    EXPECT_TRUE(player.reads(std::to_string(GC::game()->coins - 150) + " x"));

    // Two levels are won already, so these are levels 3 to 10, and the gift dialog comes on top of
    // the finish screen after the tenth.
    player.win(8);
    ASSERT_THAT(player.panels(), ElementsAre("FinishGameUI", "DialogUI"));
    const std::int64_t beforeGift = GC::game()->coins;
    player.tap("btnYES");
    player.wait(2s);
    EXPECT_EQ(GC::game()->coins, beforeGift + 50);
    // The counter on screen is checked apart from the stored coins, since either could miss the
    // 50.
    EXPECT_EQ(FinishGameUI::create()->coinCounter->getCounterValue(), beforeGift + 50);

    // Levels 11 and 12 make the twelve, hence "Niveau 13" after the restart.
    player.win(2);
    player.restart();
    ASSERT_TRUE(player.waitUntil([] { return TestPlayer::reads("Niveau 13"); }));
    EXPECT_TRUE(GC::game()->is300CoinsTaken);

    // On the way in, the day's reward is taken, so that the next start brings none.
    player.enterLevel();
    // One found word makes the snapshot differ from that of an untouched level, which a lost save
    // could otherwise match.
    player.spell(GC::getActiveLevel()->getLockedWords().front()->wordToEqual);
    player.wait(3s);
    const auto left = progress();
    player.restart();
    player.enterLevel();
    EXPECT_EQ(progress(), left);
}

TEST(MainRoad, ALevelThatWasQuitIsFoundAsItWasLeft) {
    TestPlayer player;
    player.skipTo(13);
    const std::vector<WordPtr> words = GC::getActiveLevel()->words;
    const auto bonus = std::ranges::find_if(words, &WordModel::notOnGrid);
    // Stops the test here, as the next step dereferences the iterator.
    ASSERT_NE(bonus, words.end());
    player.spell((*bonus)->wordToEqual);
    player.spell(GC::getActiveLevel()->getLockedWords().front()->wordToEqual);
    player.wait(3s);
    // Both kinds of word must be in the snapshot, or the comparison after the restart would prove
    // little.
    ASSERT_EQ(GC::game()->getUnlockedWordsIDCount(false), 1);
    ASSERT_EQ(GC::game()->getUnlockedWordsIDCount(true), 1);
    const auto left = progress();

    player.restart();
    player.enterLevel();
    EXPECT_EQ(progress(), left);
    player.win(1);
    EXPECT_TRUE(GC::game()->isWonLevel(13));
}

TEST(MainRoad, ALevelInProgressThatCannotBeUsedGivesWayToTheOneAfterTheLastWon) {
    // Each place is a JSON pointer into a record. The empty one means the record itself, so the
    // last case replaces a whole object with the number 5.
    const std::pair<const char*, Json> cases[] = {{"/activeMapId", 9999}, {"/savedLang", "Klingon"}, {"", 5}};
    for (const auto& [place, damage] : cases) {
        SCOPED_TRACE(place);
        TestPlayer player;
        player.skipTo(30);
        Json saved = GC::game()->getJSON();
        for (Json& record : saved.at("activlyPlayingGames")) record[Json::json_pointer(place)] = damage;
        GC::game()->fromJSON(saved);
        // The damage has to be in the save file before the restart, which reads it back.
        GC::save();
        player.restart();
        EXPECT_TRUE(player.waitUntil([] { return TestPlayer::reads("Level 30"); }));
        player.enterLevel();
        EXPECT_EQ(GC::activeLevel.level, 30);
        EXPECT_EQ(GC::game()->getActiveMap().level, 30) << "and so is its record";
        EXPECT_FALSE(player.sees("DialogUI"));
    }
}

TEST(MainRoad, APlayerWithALegacySaveGoesOnFromTheMenu) {
    const TempFolder saves;
    {
        TestPlayer olderVersion{{.saveFolder = saves.path()}};
        olderVersion.enterLevel();
        std::string untouchedGrid;
        // Writes one entry per cell, "0," where there is no letter and "1," elsewhere, so a row of
        // letter, gap, letter becomes "1,0,1,".
        for (const std::string& letter : GameData::getLevel({4, false})->grid) {
            untouchedGrid += letter == LevelModel::kNoLetter ? "0," : "1,";
        }
        // Counted from 0, entries 1 to 3 are "W" and entry 4 is "U", which agrees with the 4 that
        // opens savedENActiveLvl and with the level expected below.
        const std::string legacy = R"({"coins": 777, "unlockedLevelsEN": ["L", "W", "W", "W", "U"],
            "savedENActiveLvl": "4|)" +
                                   untouchedGrid + R"(||"})";
        KPXFilesUtils::writeStringToFile(legacy, KPXFilesUtils::pathOf("gameConfigSaveJSON.save"));
    }
    // Runs after the block has ended, so olderVersion is gone and cannot write this file again.
    // The next player then finds the legacy save without it.
    std::filesystem::remove(saves / "newGSvg.save");

    TestPlayer player{{.saveFolder = saves.path()}};
    ASSERT_TRUE(player.waitUntil([] { return TestPlayer::sees("MainMenuUI") && TestPlayer::reads("777"); }));
    player.enterLevel();
    EXPECT_EQ(GC::activeLevel.level, 4);
    player.win(1);
    player.restart();
    EXPECT_TRUE(GC::game()->isWonLevel(4));
}

}  // namespace
}  // namespace ombrila
