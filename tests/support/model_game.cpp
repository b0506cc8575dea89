/*
 * Runs the game's model on a small set of levels and dictionaries written to a temporary folder,
 * without screens. The folder is filled while the engine's options are put together, so the data
 * is there before the engine exists. After that, wake() builds the root, start() goes on to the
 * first session, and restart() does both again over the same saves. spell() applies a word to the
 * player's state directly, for tests that need no board.
 */
#include "tests/support/model_game.h"

#include <gtest/gtest.h>

#include "app/installation.h"
#include "game/model/loading/data_loader.h"

namespace ombrila {

ModelGame::ModelGame(KPXVersionType build)
    : run({.saveFolder = saves.path(), .resourceFolder = withFixtures(resources)}), build_(build) {}

std::filesystem::path ModelGame::withFixtures(const TempFolder& folder) {
    // Only the looks come from the installation, and as links, so nothing is copied.
    for (const char* looks : {"Atlas", "Fonts"}) {
        std::filesystem::create_directory_symlink(installedResources() / looks, folder / looks);
    }
    folder.write("Data/ENGLISH_Levels.txt", levelsOf(kEnglishLevel));
    // "été|0|0|True" runs across from column 0 of row 0, and "thé|1|0|False" runs down from column
    // 1, so the two share the T.
    folder.write("Data/FRENCH_Levels.txt", levelsOf("3\t3\tehte\tété|0|0|True\tthé|1|0|False"));
    folder.write("Data/ENGLISH_Dictionary.json", R"({"entries": [
        {"name": "Cart", "id": 1, "desc": ["A horse pulls it."]},
        {"name": "rat", "id": 2, "desc": ["A rather large mouse."]},
        {"name": "cat", "id": 3, "desc": ["It purrs."]}]})");
    folder.write("Data/FRENCH_Dictionary.json", R"({"entries": [{"name": "été", "id": 1, "desc": null}]})");
    folder.write("Data/ZonesInfo.json", R"({"zones": [
        {"fromID": 1, "toID": 2, "zone": "TUTORIAL", "zoneImage": "a", "colorTop": "#FF0000"},
        {"fromID": 3, "toID": 99, "zone": "FOREST", "zoneImage": "b", "colorTop": "teal"}]})");
    folder.write("Localization/Localization - English.csv",
                 "Key,Text\nglobal_levels_load_failed,No puzzles\n");
    return folder.path();
}

std::string ModelGame::levelsOf(const std::string& level, int count) {
    std::string text;
    // Ids count from 1: levelsOf("x", 2) gives the lines "1", tab, "x" and "2", tab, "x".
    for (int id = 1; id <= count; ++id) text += std::to_string(id) + '\t' + level + '\n';
    return text;
}

void ModelGame::wake() {
    wakeRoot([this](Node& node) {
        // Set again on each wake, since the root of the run before is gone.
        root = &node.add<ScreenlessRoot>();
        node.add<KPXGameSettings>().gameVersionType = build_;
    });
}

void ModelGame::start() {
    wake();
    root->goGame();
    ASSERT_TRUE(run.runUntil([this] { return root->sessionsStarted > 0; }));
}

void ModelGame::restart() {
    quit();
    start();
}

void ModelGame::reload() {
    // Shared with the callback, which may still run after a failed wait has left this function.
    const auto isLoaded = std::make_shared<bool>(false);
    JSONUtils::reloadLevelsForCurrentLanguage([isLoaded] { *isLoaded = true; });
    ASSERT_TRUE(run.runUntil([&] { return *isLoaded; }));
}

void ModelGame::chooseWordLanguage(const std::string& language) {
    // The language comes first because the reload reads it. The level in progress can only be
    // exchanged once the new levels are loaded.
    player().mapLanguage = language;
    reload();
    player().reloadActiveLvlAfterChangingLanguage();
    GC::save();
}

WordState ModelGame::spell(const std::string& text) {
    for (const WordPtr& word : GC::getActiveLevel()->words) {
        if (!word->isEqualTo(text)) continue;
        // Bonus words have no cells. The result of unlocking tells a new one from a repeat: "act"
        // gives WORD_SPECIAL, then WORD_SPECIAL_DOUBLE.
        if (word->notOnGrid) {
            return player().unlockWordInDictionary(word) ? WordState::WORD_SPECIAL
                                                         : WordState::WORD_SPECIAL_DOUBLE;
        }
        // Has to be asked before anything is unlocked, or a word found for the first time would
        // count as a repeat.
        if (player().isWordAlreadyUnlocked(word->coordinates)) return WordState::WORD_DOUBLE_UNLOCKED;
        player().unlockWordInDictionary(word);
        for (const int cell : word->coordinates) player().unlockGridPos(cell);
        GC::save();
        return WordState::WORD_UNLOCKED;
    }
    return WordState::WORD_LOCKED;
}

}  // namespace ombrila
