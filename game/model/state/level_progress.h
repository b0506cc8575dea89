#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/save/savable.h"
#include "game/model/data/current_level.h"
#include "game/model/data/level_model.h"

namespace ombrila {

/// How far the player has come in the level being played, for one word language and mode.
/// A cell outside the grid reads as `Empty`, and changes to it are ignored.
class ActivePlayingLevel : public JsonSerializableBase {
public:
    bool isChallengeMap = false;
    /// The level's `fullJSON`, from which it can be rebuilt as it was.
    std::string savedLVLJSON;
    std::string savedLang = "English";
    /// The words whose definition the player may read.
    std::vector<std::string> boughtOrUnlockedHintWords;
    /// The bonus words and the grid words that were spelled, in the order found.
    std::vector<std::string> unlockedSpecialWordsIds;
    std::vector<std::string> unlockedWordsIds;
    std::vector<GridMapType> activeMapGrid;
    /// -1 while the record holds no level.
    std::int16_t activeMapId = -1;
    bool isFirstFreeHintClaimed = false;
    int numberOfUserAdsHint = -1;
    /// The videos watched for letters in this level, and the time of the last in seconds since 2010.
    int numberOfWatchedFreeAds = 0;
    std::int64_t lastWatchedAdsTimer = 0;

    ActivePlayingLevel() = default;
    ActivePlayingLevel(std::string language, bool isChallenge);

    /// Keeps the language and the mode.
    void clearActiveLevel();
    CurrentLevel getCurrentActiveLVL() const { return {activeMapId, isChallengeMap}; }

    // Saving (level_progress_json.cpp).

    Json getJSON() const override;
    bool fromJSON(const Json& jsonData) override;
    /// Reads the form of old saves, "id|states|words|bonus words". False for any other shape;
    /// throws at a number that does not parse.
    bool createFromOldSaved(std::string_view toLoad, std::string saveLVLJson);

    // Starting and continuing (level_setup.cpp).

    /// Fresh progress: every letter of the level hidden.
    void createFor(std::string language, const LevelModel& level, bool isChallenge);
    void addAdsHints();
    void addStarHints();
    void attachStarHintsAndOther();
    /// Turns `count` random `Locked` cells into `type`, or none when there are fewer.
    void addCustomItems(GridMapType type, int count);
    /// Makes the level that was started `GameData::oldLvlModel`, if it can be read and the cells fit it.
    bool tryRecreateMapFromOldJSON();

    // Cells.

    GridMapType getMapType(int cell) const;
    void unlockGridPos(int cell) { changeLetter(cell, GridMapType::Unlocked); }
    void buyUnlockGridPos(int cell);
    void addHintAtGridPos(int cell) { changeLetter(cell, GridMapType::Hint); }
    void removeHintAtGridPos(int cell) { changeLetter(cell, GridMapType::Locked); }
    void addAdsHintAtGridPos(int cell);
    void removeAdsHintAtGridPos(int cell) { changeLetter(cell, GridMapType::Locked); }
    /// The hidden cells, except those of a video.
    Cells getLockLettersArray() const;
    Cells getAdsHintLettersArray() const;
    /// The first star cell, or -1.
    int getNumberOfHintsOnTheMap() const;
    bool isWordAlreadyUnlocked(const Cells& cells) const;
    bool isWordHiddenTotally(const Cells& cells) const;
    bool areAllLettersAlreadyUnlocked() const;
    bool isGameWon() const { return areAllLettersAlreadyUnlocked(); }

    // Words.

    static int countHowManyWordsLeft();
    /// Records a spelled word. False when it was found before.
    bool unlockWordInDictionary(const WordPtr& word);
    /// Whether that bonus word was found.
    bool isWordHiddenAlreadyUnlocked(const WordPtr& word) const;
    bool isHintWordAlreadyBought(std::string_view text) const;
    void addHintWordAsABought(const std::string& text);

private:
    bool hasCell(int cell) const { return cell >= 0 && cell < std::ssize(activeMapGrid); }
    bool changeLetter(int cell, GridMapType state);
    Cells cellsWhere(bool (*test)(GridMapType)) const;
    bool areAll(const Cells& cells, bool (*test)(GridMapType)) const;
};

}  // namespace ombrila
