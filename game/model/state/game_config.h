#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/state/end_level_data.h"
#include "game/model/state/level_progress.h"
#include "game/model/state/reward_timers.h"
#include "game/model/state/small_records.h"

namespace ombrila {

/// All that is saved about the player, with the rules of the way through the levels. Whoever
/// changes it calls `GC::save`, unless a member says that it saves.
class GameConfig final : public KPXSavableGameConfigOld {
public:
    static constexpr const char* NAME = "newGSvg";

    std::int64_t userLeaderboardScore = 0;
    /// The words counted on first wins.
    std::int64_t userLeaderboardUnlockedWords = 0;
    /// The language of the puzzles: "English", "French" or "Spain".
    std::string mapLanguage;
    std::int64_t coins = 0;
    std::int64_t userSpecial_freeLetters = 0;
    SavedLastLevel lastUnlockedLevelEN;
    SavedLastLevel lastUnlockedLevelFR;
    SavedLastLevel lastUnlockedLevelES;
    /// One for each word language and mode that has been played.
    Records<ActivePlayingLevel> activlyPlayingGames;
    /// Where the active record was last found; not saved.
    int currentlyPlayingLvlPos = -1;
    std::string notificationWithRandomTexts;
    /// The gift after level 10 was claimed.
    bool is300CoinsTaken = false;
    std::int64_t starNumber = 0;

    GameConfig() { setDefValues(); }

    void resetValues() override;
    /// At the first open, before any level is played, the puzzles follow the language too.
    void updateLanguage(const std::string& newLanguage) override;

    // Saving (game_config_json.cpp). Reading stops at a damaged value and keeps what came before.

    std::string getSaveName() const override { return NAME; }
    Json getJSON() const override;
    std::string getJSONAsString() const;
    bool fromJSON(const Json& jsonData) override;
    GameConfig& fromJSON(const std::string& text);

    // The levels of the word language, which are won strictly in order (game_config_levels.cpp).

    SavedLastLevel getActiveLevels() const;
    void setActiveLevels(const SavedLastLevel& record);
    MapStateType getMapLevel(int id) const;
    bool isWonLevel(int id) const { return getMapLevel(id) == MapStateType::W; }
    bool isUnlockedLevel(int id) const { return getMapLevel(id) != MapStateType::L; }
    bool isZoneUnlocked(std::string_view name) const;
    bool userPassedLVL10() const;
    /// Returns whether it is the level's first win.
    bool wonLevel(int id);
    void lockLevel(int /*id*/) {}
    void unlockENToLevel(int id) { lastUnlockedLevelEN = {id, true}; }
    void unlockFRToLevel(int id) { lastUnlockedLevelFR = {id, true}; }
    void unlockESToLevel(int id) { lastUnlockedLevelES = {id, true}; }
    /// These two save.
    void unlockAllLevels();
    void lockAllLevels();

    /// Makes the level the current one with fresh progress, and saves. Null for an unknown level.
    LevelPtr startANewMap(CurrentLevel level);
    /// Continues the level; progress that no longer fits restarts it, with an apology. The result
    /// may be the level as it was before the data changed. Null for an unknown level.
    LevelPtr loadAMap(CurrentLevel level);
    /// Books the win of the level in progress, starts the next one, and saves.
    EndLevelData gameFinishedAndUnlockNewLevel();
    static void logTutorialEvents(int wonLevel);

    // The level in progress (game_config_progress.cpp).

    /// The record of the word language and the current mode, or null.
    ActivePlayingLevel* getActiveLVL();
    ActivePlayingLevel* findActiveLVL(std::string_view wordLanguage, bool isChallenge);
    CurrentLevel getActiveMap();
    /// The word language's level in progress in normal mode, and in the challenge.
    CurrentLevel getActiveMapID_OB() { return levelInProgress(false).value_or(CurrentLevel::none()); }
    std::optional<CurrentLevel> getActiveChallengeMap() { return levelInProgress(true); }
    void reloadActiveLvlAfterChangingLanguage();
    void clearActiveLevel();
    void clearDeveloperAllActiveLevels();

    // These pass on to the active record, and are harmless without one.

    GridMapType getMapType(int cell);
    void unlockGridPos(int cell);
    void buyUnlockGridPos(int cell);
    void addHintAtGridPos(int cell);
    void removeHintAtGridPos(int cell);
    void addAdsHintAtGridPos(int cell);
    void removeAdsHintAtGridPos(int cell);
    Cells getLockLettersArray();
    Cells getAdsHintLettersArray();
    /// The first of `getLockLettersArray`, or 0.
    int getLockLetter();
    int getNumberOfHintsOnTheMap();
    bool isWordAlreadyUnlocked(const Cells& cells);
    bool isWordHiddenTotally(const Cells& cells);
    bool areAllLettersAlreadyUnlocked();
    bool isGameWon() { return areAllLettersAlreadyUnlocked(); }

    bool unlockWordInDictionary(const WordPtr& word);
    bool isWordHiddenAlreadyUnlocked(const WordPtr& word);
    /// Also true for a text that is no grid word.
    bool isWordAsStringAlreadyUnlocked(std::string_view text);
    /// The bonus words, or else the grid words, that were spelled.
    std::vector<std::string> getUnlockedWordsID(bool areSpecial);
    int getUnlockedWordsIDCount(bool areSpecial);

    bool isHintAlreadyBoughtOrUnlocked(std::string_view text);
    void addNewUnlockedBoughtHint(const std::string& text);
    /// The level's free definition is still to be had.
    bool isFirstFreeHint();
    void claimFirstFreeHint();

    // These ask the active level.

    static int countHowManyWordsLeft() { return ActivePlayingLevel::countHowManyWordsLeft(); }
    static int getMapWidth();
    static int getMapHeight();
    /// The open words, and the locked words, that run through a cell and have a definition.
    static DictionaryList lookForDictionaryWordWith(int cell);
    static std::vector<WordAndDictionaryModel> lookForLockedDictionaryWordWith(int cell);

    // Planned notifications (game_config.cpp).

    void addRandomNotifyData(const std::vector<RandomNotifyData>& list);
    void clearRandomNotifyData() { notificationWithRandomTexts.clear(); }
    /// Those still to come, on another day than today.
    std::vector<RandomNotifyData> getParsedRandomNotifications() const;

private:
    std::optional<CurrentLevel> levelInProgress(bool isChallenge);
    void countWords(const ActivePlayingLevel& record, EndLevelData& result);
    void setLastWonEverywhere(int id);
};

}  // namespace ombrila
