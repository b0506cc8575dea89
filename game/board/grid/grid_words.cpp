/*
 * Judges a spelled text against the level's words, stores what was found, and marks or shakes the
 * cells of a word. `checkWord` leaves its verdict in the word's `wordStateForGame`, which the
 * display of the spelled word reads afterwards. The other methods turn a word into cells through
 * `cellsOf` and change only how those cells look, apart from `unlockWordAndSave`, which writes to
 * the game and saves it.
 */
#include <algorithm>

#include "framework/core/game_settings.h"
#include "framework/core/jobs/thread.h"
#include "game/board/grid/grid_manager.h"
#include "game/board/wheel/wheel_manager.h"
#include "game/model/gc.h"

namespace ombrila {
namespace {

constexpr int kAfterUnselectMs = 1010;
// The wait between hiding the old borders and marking the current word's cells.
constexpr int kAfterUnhighlightMs = 230;

}  // namespace

// Indices without a cell are dropped, so the result can be shorter than the word's coordinates.
std::vector<OneGridItemScript*> GameMapScript::cellsOf(const WordModel& word) const {
    std::vector<OneGridItemScript*> cells;
    for (const int index : word.getCoordinates()) {
        if (OneGridItemScript* cell = getButtonOf(index)) cells.push_back(cell);
    }
    return cells;
}

WordPtr GameMapScript::checkWord(std::string_view text) {
    // Nothing here releases the lock, so it is still held on every return, the null ones included.
    GC::blockInput = true;
    if (!activeLevel) return nullptr;
    const auto match = std::ranges::find_if(activeLevel->words,
                                            [text](const WordPtr& word) { return word->isEqualTo(text); });
    if (match == activeLevel->words.end()) {
        ++wheel->numberOfMistakesInARow;
        return nullptr;
    }
    wheel->numberOfMistakesInARow = 0;

    const WordPtr& word = *match;
    GameConfig& game = *GC::game();
    if (word->notOnGrid) {
        // The return value tells a first find from a repeated one, and only a first find is worth
        // a save.
        const bool isNew = game.unlockWordInDictionary(word);
        word->wordStateForGame = isNew ? WordState::WORD_SPECIAL : WordState::WORD_SPECIAL_DOUBLE;
        if (isNew) GC::save();
    } else if (game.isWordAlreadyUnlocked(word->getCoordinates())) {
        word->wordStateForGame = WordState::WORD_DOUBLE_UNLOCKED;
        justShake(*word);
    } else {
        word->wordStateForGame = WordState::WORD_UNLOCKED;
        // Entered before `unlockWordAndSave`, so that its one save covers the dictionary and the
        // cells together.
        game.unlockWordInDictionary(word);
        unlockWordAndSave(*word);
    }
    return word;
}

void GameMapScript::justShake(const WordModel& word) const {
    for (OneGridItemScript* cell : cellsOf(word)) cell->shakeItem();
}

void GameMapScript::unlockWordAndSave(const WordModel& word) {
    for (const int index : word.getCoordinates()) GC::game()->unlockGridPos(index);
    GC::save();
}

void GameMapScript::selectWordForHint(const WordModel& word) const {
    if (word.getCoordinates().empty()) return;
    // The active cells are cleared before the word's are marked, since the word's own cells may be
    // among them.
    for (OneGridItemScript* cell : buttonsObjects) {
        if (cell->isActiveAndEnabled()) cell->onCompleteUnmarkItem();
    }
    for (OneGridItemScript* cell : cellsOf(word)) cell->markSelectedItem();
}

void GameMapScript::unselectWordForHint(const WordModel& word, const Action& end) const {
    if (word.getCoordinates().empty()) {
        if (end) end();
        return;
    }
    for (OneGridItemScript* cell : cellsOf(word)) cell->hideBorderWithADelay();
    KPXThread::onPostStart(kAfterUnselectMs, end);
}

void GameMapScript::highlightLettersForCurrentWord() {
    if (!isAlive() || KPXGameSettings::isInBackground) return;
    unhighlightLettersForCurrentWord();
    // The word is read when the wait ends, so a change or clearing of `currentWordQuestion` in the
    // meantime counts.
    KPXThread::onPostStart(*this, kAfterUnhighlightMs, [this] {
        if (!currentWordQuestion) return;
        for (OneGridItemScript* cell : cellsOf(*currentWordQuestion)) cell->markSelectedItem();
    });
}

void GameMapScript::unhighlightLettersForCurrentWord() const {
    // The borders stay while the word is the same. Two nulls do not count as the same, so without
    // a word they are hidden.
    if (prevWordQuestion && prevWordQuestion == currentWordQuestion) return;
    for (OneGridItemScript* cell : buttonsObjects) {
        if (cell->isActiveAndEnabled()) cell->hideBorder();
    }
}

}  // namespace ombrila
