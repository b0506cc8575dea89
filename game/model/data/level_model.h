#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/data/dictionary_model.h"
#include "game/model/data/word_model.h"

namespace ombrila {

class ActivePlayingLevel;

/// A puzzle: the wheel, the words and the grid that they make. Whatever is said of open, locked
/// or found words is about the player's level in progress; a word is open when all its cells are.
struct LevelModel {
    /// The most that the board can hold.
    static constexpr int kMaxSide = 12;
    static constexpr int kMaxWheelLetters = 8;

    static constexpr int kFirstAfterTutorial = 3;
    static constexpr int kCoinsPerWord = 1;
    /// What `grid` holds where no word runs.
    static constexpr const char* kNoLetter = "0";

    /// The text that the level was read from. Progress keeps a copy, to outlast changes of the data.
    std::string fullJSON;
    int lvlID = 0;
    std::vector<std::string> availableLetters;
    /// Grid words and bonus words.
    std::vector<WordPtr> words;
    int gridWidth = 0;
    int gridHeight = 0;
    /// The upper-case letter of each cell.
    std::vector<std::string> grid;
    /// The number of grid words.
    int totalNormalWordsToUnlock = 0;
    int zonePosID = -1;

    bool isTutorialLevel() const { return lvlID < kFirstAfterTutorial; }
    /// The letters of the wheel.
    const std::vector<std::string>& getLettersForJourneUI() const;
    /// The grid word that `text` spells, or null.
    WordPtr getWordForString(std::string_view text) const;
    int coinsForSpecialWord(std::string_view text) const;
    static bool containsPos(const Cells& cells, int cell);
    /// Only in a test build.
    std::string printAllWords() const;

    int getUnlockedWordNumber() const;
    static bool isWordStillLocked(const WordModel& word);
    std::vector<WordPtr> getLockedWords() const;
    std::vector<WordPtr> getLockedWordsContainsPos(int cell) const;
    /// The locked word after or before `previous`, going round; a random one without it.
    WordPtr randomWordsForCT(const WordPtr& previous, bool next) const;
    std::vector<WordPtr> getAllLockedWordsCT() const { return getLockedWords(); }
    int getNumberOfWordsToUnlockCT() const { return static_cast<int>(getLockedWords().size()); }

    /// What the definition viewer lists: open grid words that have an entry, and found bonus words.
    DictionaryList getAllUnlockedDictionaryWords() const;
    /// The entries of the bonus words or the grid words that were spelled, in the order found.
    static DictionaryList getUnlockedDictionaryWords(bool areSpecial);
    DictionaryList getUnlockedDictionaryWordsContainsPos(int cell) const;
    std::vector<WordAndDictionaryModel> getLockedDictionaryWordsContainsPos(int cell) const;

    /// Locked words whose definition does not give them away.
    std::vector<HintWordHelper> getAllLockedDictionaryWords() const;
    /// Likewise the words with a star cell or a video cell.
    std::vector<HintWordHelper> getAllHintWordHelperWords() const;
    std::optional<HintWordHelper> getHintWordHelperForPos(int cell) const;

    static bool canWeAddAdsHint();
    static bool canWeShowRVAdsForThisLevel();
    /// While the last video for a letter is cooling down, its time in seconds since 2010; else -1.
    static std::int64_t getWaitingTimeForRVAds();
    void incrementRVAdsForThisLevel() const;

    /// Whether `record` can be continued: on this level, or else on the level that it was started
    /// with, which then becomes `GameData::oldLvlModel`.
    bool isCorrect(ActivePlayingLevel* record) const;
};

using LevelPtr = std::shared_ptr<LevelModel>;

}  // namespace ombrila
