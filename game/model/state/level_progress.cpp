/*
 * Holds the state of each grid cell and the words found or bought in one level, and answers the
 * questions that play asks of them. Single-cell changes mostly pass through `changeLetter`, which
 * refuses gaps and cells outside the grid. Questions about cells hand a test on the state to
 * `cellsWhere` or `areAll`. Words go in through `addOnce`, whose result tells a new word from a
 * repeated one.
 */
#include "game/model/state/level_progress.h"

#include <algorithm>

#include "game/model/data/game_data.h"

namespace ombrila {
namespace {

// Returned when no level is active; being above zero, it cannot be taken for a level with no words
// left.
constexpr int kWordsLeftWithoutLevel = 99;

bool holds(const std::vector<std::string>& list, std::string_view text) {
    return std::ranges::find(list, text) != list.end();
}

// Appends at the end, so the list keeps the order in which words were found.
bool addOnce(std::vector<std::string>& list, const std::string& text) {
    if (holds(list, text)) return false;
    list.push_back(text);
    return true;
}

}  // namespace

ActivePlayingLevel::ActivePlayingLevel(std::string language, bool isChallenge)
    : isChallengeMap(isChallenge), savedLang(std::move(language)) {}

// Every field but the language and the mode falls back to its default in the class, so a field
// added there is reset here too.
void ActivePlayingLevel::clearActiveLevel() {
    *this = ActivePlayingLevel{savedLang, isChallengeMap};
}

GridMapType ActivePlayingLevel::getMapType(int cell) const {
    return hasCell(cell) ? activeMapGrid[cell] : GridMapType::Empty;
}

bool ActivePlayingLevel::changeLetter(int cell, GridMapType state) {
    // An index outside the grid also reads as `Empty`, so this one test keeps the write in bounds
    // and keeps gaps from becoming letters.
    if (getMapType(cell) == GridMapType::Empty) return false;
    activeMapGrid[cell] = state;
    return true;
}

void ActivePlayingLevel::buyUnlockGridPos(int cell) {
    if (hasCell(cell)) activeMapGrid[cell] = GridMapType::Bought;
}

void ActivePlayingLevel::addAdsHintAtGridPos(int cell) {
    // A refused cell leaves the counter as it was.
    if (changeLetter(cell, GridMapType::AdsHint)) ++numberOfUserAdsHint;
}

Cells ActivePlayingLevel::cellsWhere(bool (*test)(GridMapType)) const {
    Cells cells;
    for (int cell = 0; hasCell(cell); ++cell) {
        if (test(activeMapGrid[cell])) cells.push_back(cell);
    }
    return cells;
}

Cells ActivePlayingLevel::getLockLettersArray() const {
    // The lambda captures nothing, which is what lets it convert to the plain function pointer
    // that `cellsWhere` takes.
    return cellsWhere(
        [](GridMapType state) { return isLockedOrStar(state) || state == GridMapType::SpecialLocked; });
}

Cells ActivePlayingLevel::getAdsHintLettersArray() const {
    return cellsWhere([](GridMapType state) { return state == GridMapType::AdsHint; });
}

int ActivePlayingLevel::getNumberOfHintsOnTheMap() const {
    const auto star = std::ranges::find(activeMapGrid, GridMapType::Hint);
    // The distance from the start is the cell index: a first `Hint` in the third place gives 2.
    return star == activeMapGrid.end() ? -1 : static_cast<int>(star - activeMapGrid.begin());
}

bool ActivePlayingLevel::areAll(const Cells& cells, bool (*test)(GridMapType)) const {
    // A record without cells holds no level, so nothing in it is open or hidden.
    return !activeMapGrid.empty() &&
           std::ranges::all_of(cells, [&](int cell) { return test(getMapType(cell)); });
}

bool ActivePlayingLevel::isWordAlreadyUnlocked(const Cells& cells) const {
    return areAll(cells, isOpen);
}

bool ActivePlayingLevel::isWordHiddenTotally(const Cells& cells) const {
    return areAll(cells, isLockedOrStar);
}

bool ActivePlayingLevel::areAllLettersAlreadyUnlocked() const {
    // Gaps have no letter to open, so they must not hold back the win.
    return std::ranges::all_of(
        activeMapGrid, [](GridMapType state) { return state == GridMapType::Empty || isOpen(state); });
}

int ActivePlayingLevel::countHowManyWordsLeft() {
    const LevelPtr level = GameData::getActiveLevel();
    // With 8 normal words and 5 unlocked this gives 3. The numbers come from the active level, not
    // from a record, so the method can be static.
    return level ? level->totalNormalWordsToUnlock - level->getUnlockedWordNumber() : kWordsLeftWithoutLevel;
}

bool ActivePlayingLevel::unlockWordInDictionary(const WordPtr& word) {
    // A null word gives false, just as a repeated one does. `notOnGrid` picks the list, so bonus
    // words never enter the list of grid words here.
    return word && addOnce(word->notOnGrid ? unlockedSpecialWordsIds : unlockedWordsIds, word->word);
}

bool ActivePlayingLevel::isWordHiddenAlreadyUnlocked(const WordPtr& word) const {
    return word && holds(unlockedSpecialWordsIds, word->word);
}

bool ActivePlayingLevel::isHintWordAlreadyBought(std::string_view text) const {
    return holds(boughtOrUnlockedHintWords, text);
}

void ActivePlayingLevel::addHintWordAsABought(const std::string& text) {
    addOnce(boughtOrUnlockedHintWords, text);
}

}  // namespace ombrila
