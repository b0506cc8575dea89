/*
 * Finds the record of the level in progress and passes questions and changes on to it.
 * `getActiveLVL` first tries the position in `currentlyPlayingLvlPos` and otherwise searches by
 * word language and mode; `findActiveLVL` updates that position as a side effect. Without a
 * record, changes do nothing and questions get a neutral answer, so callers need no check of their
 * own. Questions about the grid's size and its definitions go to the active level in `GameData`
 * instead.
 */
#include "game/model/gc.h"

namespace ombrila {
namespace {

// Serves as both width and height while there is no level, so that callers get a usable size and
// not 0.
constexpr int kSideWithoutLevel = 10;

}  // namespace

ActivePlayingLevel* GameConfig::getActiveLVL() {
    // The position may be older than the list, which can be replaced when a save is read, so both
    // bounds are checked.
    if (currentlyPlayingLvlPos >= 0 && currentlyPlayingLvlPos < std::ssize(activlyPlayingGames)) {
        ActivePlayingLevel* last = activlyPlayingGames[currentlyPlayingLvlPos].get();
        // Compares the language but not the mode. After a change of mode the position therefore
        // has to be found again with `findActiveLVL` or set to -1.
        if (last->savedLang == mapLanguage) return last;
    }
    return findActiveLVL(mapLanguage, GC::activeLevel.isChallenge);
}

// The search also moves the remembered position, even when it is asked about another language or
// mode than the one being played. If two records match, the first wins.
ActivePlayingLevel* GameConfig::findActiveLVL(std::string_view wordLanguage, bool isChallenge) {
    for (int position = 0; position < std::ssize(activlyPlayingGames); ++position) {
        ActivePlayingLevel* record = activlyPlayingGames[position].get();
        if (record->savedLang == wordLanguage && record->isChallengeMap == isChallenge) {
            currentlyPlayingLvlPos = position;
            return record;
        }
    }
    // Forgetting the position after a failed search makes the next `getActiveLVL` look through the
    // list again.
    currentlyPlayingLvlPos = -1;
    return nullptr;
}

std::optional<CurrentLevel> GameConfig::levelInProgress(bool isChallenge) {
    const ActivePlayingLevel* record = findActiveLVL(mapLanguage, isChallenge);
    // The search has just moved the position to the mode asked about, which need not be the one
    // being played. Without the reset, a mere question about the challenge would make
    // `getActiveLVL` return the challenge's record during a normal level.
    currentlyPlayingLvlPos = -1;
    return record ? std::optional{record->getCurrentActiveLVL()} : std::nullopt;
}

CurrentLevel GameConfig::getActiveMap() {
    const ActivePlayingLevel* record = getActiveLVL();
    return record ? record->getCurrentActiveLVL() : CurrentLevel::none();
}

void GameConfig::reloadActiveLvlAfterChangingLanguage() {
    // A rebuilt level of the language before would pass for the current level of this one.
    GameData::setOldLvlModel(nullptr);
    currentlyPlayingLvlPos = -1;
    // `mapLanguage` must already hold the new language, as the search goes by it. The mode comes
    // from the old `GC::activeLevel`, which is still in place while the right side is worked out.
    GC::activeLevel = getActiveMap();
}

void GameConfig::clearActiveLevel() {
    // The record is emptied but stays in the list, so remembered positions remain valid.
    if (ActivePlayingLevel* record = getActiveLVL()) record->clearActiveLevel();
}

void GameConfig::clearDeveloperAllActiveLevels() {
    for (const auto& record : activlyPlayingGames) record->clearActiveLevel();
}

GridMapType GameConfig::getMapType(int cell) {
    const ActivePlayingLevel* record = getActiveLVL();
    return record ? record->getMapType(cell) : GridMapType::Empty;
}

void GameConfig::unlockGridPos(int cell) {
    if (ActivePlayingLevel* record = getActiveLVL()) record->unlockGridPos(cell);
}

void GameConfig::buyUnlockGridPos(int cell) {
    if (ActivePlayingLevel* record = getActiveLVL()) record->buyUnlockGridPos(cell);
}

void GameConfig::addHintAtGridPos(int cell) {
    if (ActivePlayingLevel* record = getActiveLVL()) record->addHintAtGridPos(cell);
}

void GameConfig::removeHintAtGridPos(int cell) {
    if (ActivePlayingLevel* record = getActiveLVL()) record->removeHintAtGridPos(cell);
}

void GameConfig::addAdsHintAtGridPos(int cell) {
    if (ActivePlayingLevel* record = getActiveLVL()) record->addAdsHintAtGridPos(cell);
}

void GameConfig::removeAdsHintAtGridPos(int cell) {
    if (ActivePlayingLevel* record = getActiveLVL()) record->removeAdsHintAtGridPos(cell);
}

Cells GameConfig::getLockLettersArray() {
    const ActivePlayingLevel* record = getActiveLVL();
    return record ? record->getLockLettersArray() : Cells{};
}

Cells GameConfig::getAdsHintLettersArray() {
    const ActivePlayingLevel* record = getActiveLVL();
    return record ? record->getAdsHintLettersArray() : Cells{};
}

int GameConfig::getLockLetter() {
    const Cells hidden = getLockLettersArray();
    // 0 is also the answer when nothing is hidden; a caller that must know the difference asks for
    // the whole list.
    return hidden.empty() ? 0 : hidden.front();
}

int GameConfig::getNumberOfHintsOnTheMap() {
    const ActivePlayingLevel* record = getActiveLVL();
    // -1 tells "no level in progress" from a level without hints, which is 0.
    return record ? record->getNumberOfHintsOnTheMap() : -1;
}

bool GameConfig::isWordAlreadyUnlocked(const Cells& cells) {
    const ActivePlayingLevel* record = getActiveLVL();
    return record && record->isWordAlreadyUnlocked(cells);
}

bool GameConfig::isWordHiddenTotally(const Cells& cells) {
    const ActivePlayingLevel* record = getActiveLVL();
    return record && record->isWordHiddenTotally(cells);
}

bool GameConfig::areAllLettersAlreadyUnlocked() {
    const ActivePlayingLevel* record = getActiveLVL();
    // False without a record, so `isGameWon` reports no win when nothing is being played.
    return record && record->areAllLettersAlreadyUnlocked();
}

bool GameConfig::unlockWordInDictionary(const WordPtr& word) {
    ActivePlayingLevel* record = getActiveLVL();
    return record && record->unlockWordInDictionary(word);
}

bool GameConfig::isWordHiddenAlreadyUnlocked(const WordPtr& word) {
    const ActivePlayingLevel* record = getActiveLVL();
    return record && record->isWordHiddenAlreadyUnlocked(word);
}

bool GameConfig::isHintAlreadyBoughtOrUnlocked(std::string_view text) {
    const ActivePlayingLevel* record = getActiveLVL();
    return record && record->isHintWordAlreadyBought(text);
}

bool GameConfig::isFirstFreeHint() {
    const ActivePlayingLevel* record = getActiveLVL();
    // Without a record there is no free definition on offer, hence the check before the negated
    // flag.
    return record && !record->isFirstFreeHintClaimed;
}

void GameConfig::claimFirstFreeHint() {
    if (ActivePlayingLevel* record = getActiveLVL()) record->isFirstFreeHintClaimed = true;
}

void GameConfig::addNewUnlockedBoughtHint(const std::string& text) {
    if (ActivePlayingLevel* record = getActiveLVL()) record->addHintWordAsABought(text);
}

bool GameConfig::isWordAsStringAlreadyUnlocked(std::string_view text) {
    const ActivePlayingLevel* record = getActiveLVL();
    const LevelPtr level = GameData::getActiveLevel();
    // `getWordForString` is called only when both the record and the level exist. A word that is
    // not null thus proves that `record` is not null, which the next line relies on.
    const WordPtr word = record && level ? level->getWordForString(text) : nullptr;
    // No record, no level and an unknown text all leave `word` null and give true.
    return !word || record->isWordAlreadyUnlocked(word->coordinates);
}

std::vector<std::string> GameConfig::getUnlockedWordsID(bool areSpecial) {
    const ActivePlayingLevel* record = getActiveLVL();
    if (!record) return {};
    // The caller gets a copy, so words found later do not show up in a list fetched before.
    return areSpecial ? record->unlockedSpecialWordsIds : record->unlockedWordsIds;
}

int GameConfig::getUnlockedWordsIDCount(bool areSpecial) {
    // 0 without a record, as the list is then empty.
    return static_cast<int>(getUnlockedWordsID(areSpecial).size());
}

int GameConfig::getMapWidth() {
    const LevelPtr level = GameData::getActiveLevel();
    return level ? level->gridWidth : kSideWithoutLevel;
}

int GameConfig::getMapHeight() {
    const LevelPtr level = GameData::getActiveLevel();
    return level ? level->gridHeight : kSideWithoutLevel;
}

DictionaryList GameConfig::lookForDictionaryWordWith(int cell) {
    const LevelPtr level = GameData::getActiveLevel();
    return level ? level->getUnlockedDictionaryWordsContainsPos(cell) : DictionaryList{};
}

std::vector<WordAndDictionaryModel> GameConfig::lookForLockedDictionaryWordWith(int cell) {
    const LevelPtr level = GameData::getActiveLevel();
    if (!level) return {};
    // The caller cannot tell a missing level from a cell without locked words: both give an empty
    // list.
    return level->getLockedDictionaryWordsContainsPos(cell);
}

}  // namespace ombrila
