/*
 * Answers questions about a level's words by combining the static word list with the progress kept
 * by GC::game() and the definitions in GameData. Most word queries filter words by
 * isWordStillLocked, which looks at the cells of a word, while bonus words are asked about
 * separately because they are not on the grid. The video methods work on the record of the level
 * in progress and give false, -1 or no effect when there is none.
 */
#include "game/model/data/level_model.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "framework/core/utils/collections.h"
#include "framework/core/utils/utils.h"
#include "game/model/gc.h"

namespace ombrila {
namespace {

constexpr int kVideosPerLevel = 5;

bool hasStarOrVideoCell(const WordModel& word) {
    // A star on the first letter has position 0, so the test is >= 0.
    return word.getFirstLetterWithAHintPos() >= 0 || !word.getAdsHintCoordinates().empty();
}

/// The words that pass `test` and have a definition that does not give them away.
template <class Test>
std::vector<HintWordHelper> hintWords(const std::vector<WordPtr>& words, Test test) {
    std::vector<HintWordHelper> result;
    for (const WordPtr& word : words) {
        // Bonus words are dropped before the test runs, so the tests passed in only see grid
        // words.
        if (word->notOnGrid || !test(*word)) continue;
        DictionaryPtr entry = GameData::getDictionaryByWord(word->word);
        if (entry && !entry->isThisWordExistInDesc(word->word)) {
            result.push_back({word, std::move(entry), word->coordinates});
        }
    }
    return result;
}

void appendEntryOf(const std::string& word, DictionaryList& list) {
    if (DictionaryPtr entry = GameData::getDictionaryByWord(word)) list.push_back(std::move(entry));
}

DictionaryPtr entryOrBare(const std::string& word) {
    if (DictionaryPtr entry = GameData::getDictionaryByWord(word)) return entry;
    return std::make_shared<DictionaryModel>(DictionaryModel{.word = word, .wasUnlocked = true});
}

}  // namespace

const std::vector<std::string>& LevelModel::getLettersForJourneUI() const {
    // The result refers into this level or its first word, so the caller must hold the level while
    // using it. LevelList may otherwise release it.
    return availableLetters.empty() && !words.empty() ? words.front()->availableLetters : availableLetters;
}

WordPtr LevelModel::getWordForString(std::string_view text) const {
    const auto found = std::ranges::find_if(
        words, [text](const WordPtr& word) { return !word->notOnGrid && word->isEqualTo(text); });
    return found == words.end() ? nullptr : *found;
}

int LevelModel::coinsForSpecialWord(std::string_view text) const {
    const auto found = std::ranges::find(words, text, &WordModel::word);
    // The comparison is exact, including case, and covers grid words as well as bonus words. Text
    // that is not in the list earns the default.
    return found == words.end() ? kCoinsPerWord : (*found)->coins;
}

bool LevelModel::containsPos(const Cells& cells, int cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

std::string LevelModel::printAllWords() const {
    if (!KPX::isTestVersion()) return {};
    std::string line;
    for (const WordPtr& word : words) line += word->word + ", ";
    KPX::i(line);
    return line;
}

int LevelModel::getUnlockedWordNumber() const {
    return static_cast<int>(std::ranges::count_if(
        words, [](const WordPtr& word) { return !word->notOnGrid && !isWordStillLocked(*word); }));
}

bool LevelModel::isWordStillLocked(const WordModel& word) {
    // Progress is looked up by cells, not by spelling, so a word whose letters were all opened by
    // hints or crossing words also counts as unlocked.
    return !GC::game()->isWordAlreadyUnlocked(word.coordinates);
}

std::vector<WordPtr> LevelModel::getLockedWords() const {
    std::vector<WordPtr> locked;
    std::ranges::copy_if(words, std::back_inserter(locked),
                         [](const WordPtr& word) { return !word->notOnGrid && isWordStillLocked(*word); });
    return locked;
}

std::vector<WordPtr> LevelModel::getLockedWordsContainsPos(int cell) const {
    std::vector<WordPtr> locked = getLockedWords();
    std::erase_if(locked, [cell](const WordPtr& word) { return !word->isLetterExistInThisWord(cell); });
    return locked;
}

WordPtr LevelModel::randomWordsForCT(const WordPtr& previous, bool next) const {
    const std::vector<WordPtr> locked = getLockedWords();
    if (locked.empty()) return nullptr;
    if (!previous) return IKPXUtils::GetRandom(locked);
    // The search compares wordToEqual and not pointers, so previous may come from another build of
    // the same level.
    const auto found = std::ranges::find(locked, previous->wordToEqual, &WordModel::wordToEqual);
    // With A, B and C locked, next after B gives C and next after C wraps to A. If previous has
    // been solved meanwhile it is not found, and the first word is taken. The end test must come
    // first, since found + 1 is not valid at the end.
    if (next) return found == locked.end() || found + 1 == locked.end() ? locked.front() : *(found + 1);
    // Going back from A wraps to C. A previous that is not found leaves found at the end, so found
    // - 1 is the last word too. The list is not empty here, which makes both steps valid.
    return found == locked.begin() ? locked.back() : *(found - 1);
}

DictionaryList LevelModel::getAllUnlockedDictionaryWords() const {
    DictionaryList list;
    for (const WordPtr& word : words) {
        if (word->notOnGrid) {
            // A found bonus word is listed even without a definition, through a bare entry,
            // whereas an open grid word without one is left out below.
            if (GC::game()->isWordHiddenAlreadyUnlocked(word)) list.push_back(entryOrBare(word->word));
        } else if (!isWordStillLocked(*word)) {
            appendEntryOf(word->word, list);
        }
    }
    return list;
}

DictionaryList LevelModel::getUnlockedDictionaryWords(bool areSpecial) {
    DictionaryList list;
    // The words come from the progress record and not from this level's list, which is why the
    // method can be static.
    for (const std::string& word : GC::game()->getUnlockedWordsID(areSpecial)) appendEntryOf(word, list);
    return list;
}

DictionaryList LevelModel::getUnlockedDictionaryWordsContainsPos(int cell) const {
    DictionaryList list;
    for (const WordPtr& word : words) {
        if (word->isLetterExistInThisWord(cell) && !isWordStillLocked(*word)) appendEntryOf(word->word, list);
    }
    return list;
}

std::vector<WordAndDictionaryModel> LevelModel::getLockedDictionaryWordsContainsPos(int cell) const {
    std::vector<WordAndDictionaryModel> list;
    for (const WordPtr& word : getLockedWordsContainsPos(cell)) {
        if (DictionaryPtr entry = GameData::getDictionaryByWord(word->word)) list.push_back({word, entry});
    }
    return list;
}

std::vector<HintWordHelper> LevelModel::getAllLockedDictionaryWords() const {
    return hintWords(words, isWordStillLocked);
}

std::vector<HintWordHelper> LevelModel::getAllHintWordHelperWords() const {
    return hintWords(words, hasStarOrVideoCell);
}

std::optional<HintWordHelper> LevelModel::getHintWordHelperForPos(int cell) const {
    // Where two words cross, the first in list order that has a usable definition wins. The loop
    // keeps the temporary vector alive, so moving an element out of it is fine.
    for (HintWordHelper& hint : getAllHintWordHelperWords()) {
        if (hint.word->isLetterExistInThisWord(cell)) return std::move(hint);
    }
    return std::nullopt;
}

bool LevelModel::canWeAddAdsHint() {
    const ActivePlayingLevel* record = GC::game()->getActiveLVL();
    return record && record->numberOfUserAdsHint < 0;
}

bool LevelModel::canWeShowRVAdsForThisLevel() {
    const ActivePlayingLevel* record = GC::game()->getActiveLVL();
    // Counts 0 to 4 pass. The cool-down is not part of this answer; getWaitingTimeForRVAds reports
    // it separately.
    return record && record->numberOfWatchedFreeAds < kVideosPerLevel;
}

std::int64_t LevelModel::getWaitingTimeForRVAds() {
    ActivePlayingLevel* record = GC::game()->getActiveLVL();
    if (!record) return -1;
    const std::int64_t now = KPXUtils::getTimeInSecondsAsInt();
    // One watched ahead of a clock that was set back counts as watched now, and cools down from now.
    record->lastWatchedAdsTimer = std::min(record->lastWatchedAdsTimer, now);
    // With now at 1000 and a cool-down of 300, a video watched at 800 is still cooling and 800 is
    // returned, while one watched at exactly 700 gives -1.
    const std::int64_t cooledSince = now - GameData::Data_adsRV_GameCoolTimeS;
    return record->lastWatchedAdsTimer > cooledSince ? record->lastWatchedAdsTimer : -1;
}

void LevelModel::incrementRVAdsForThisLevel() const {
    ActivePlayingLevel* record = GC::game()->getActiveLVL();
    if (!record) return;
    // The count feeds canWeShowRVAdsForThisLevel and the time below feeds getWaitingTimeForRVAds,
    // so both must change together.
    ++record->numberOfWatchedFreeAds;
    record->lastWatchedAdsTimer = KPXUtils::getTimeInSecondsAsInt();
    KPX::i(fmt::format("IncrementRVAdsForThisLevel {} watched: {}", lvlID, record->numberOfWatchedFreeAds));
}

}  // namespace ombrila
