#pragma once

#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/template.h"
#include "game/board/grid/cell.h"
#include "game/board/manager_base.h"

namespace ombrila {

class LetterInputManager;
class VelqoButton;

/// The crossword of the level being played: a pool of cells, laid out anew for each level.
class GameMapScript final : public ManagerControllerBase {
public:
    static constexpr Color kFirstColor{0.5f, 0.5f, 0.5f, 1};
    /// The zone's colour, which whatever is found or selected takes.
    static inline Color currentMapColor = kFirstColor;

    explicit GameMapScript(BoardHost& host) : host_(host) {}

    LetterInputManager* wheel = nullptr;
    Node* gridParentForChild = nullptr;
    Template oneItem;
    /// Where the letters of a bonus word fly.
    Node* btnSuitcase = nullptr;
    VelqoButton* btnRandomize = nullptr;
    Image* randomizeIcon = nullptr;

    void create() override;
    /// Takes the input lock, which `start` releases.
    void reset(const LevelPtr& level) override;
    void start() override;
    int finish() override { return finish(true); }
    int finish(bool isGameWon);
    void recalculateSize() override { resetAndPrepareLevel(true); }

    // Cells, by their index. One outside the pool gives nothing and does nothing.

    OneGridItemScript* getButtonOf(int id) const;
    Vec2 getPositionOf(int id) const;
    /// A closed cell, or null.
    OneGridItemScript* randomOneButtonForTutorial() const;
    /// The cell that a letter hint should open. With none left, it has the level ended and gives -1.
    int buyOneLetter() const;
    /// A hint's letter has landed, and a found word's.
    void unlockButtonAtPos(int index) const;
    void showButtonLetterFor(int index) const;
    /// Lets the star cells and the video cells glint, and greys the latter while there is no video.
    void onUpdateMap() const;
    /// Pays for the star at a world position.
    void claimStar(Vec2 position);

    // Words (grid_words.cpp).

    /// Takes the input lock, and records and saves a new word. Null when the text is no word of the level.
    WordPtr checkWord(std::string_view text);
    void justShake(const WordModel& word) const;
    static void unlockWordAndSave(const WordModel& word);
    void selectWordForHint(const WordModel& word) const;
    void unselectWordForHint(const WordModel& word, const Action& end) const;
    void highlightLettersForCurrentWord();
    void unhighlightLettersForCurrentWord() const;
    WordPtr getCurrentActiveWord() const { return currentWordQuestion; }

    // The shuffle button (shuffle_button.cpp).

    /// Without a level, `end` never runs.
    void changeOrderOfWords(Action end) const;
    void setRandomButtonAsVisible() const;
    void hideRandomButtonWithAnim() const;
    void showRandomButtonWithAnim(bool isForANewWord) const;

private:
    void eachFrame() override;

    void createAllButtons();
    void resetAndPrepareLevel(bool onlyReposition);
    void insertItems();
    /// The views of those cells that the pool has.
    std::vector<OneGridItemScript*> cellsOf(const WordModel& word) const;

    BoardHost& host_;
    std::vector<OneGridItemScript*> buttonsObjects;
    LevelPtr activeLevel;
    /// Seconds until `onUpdateMap`.
    float interval = 9'999'999;
    WordPtr currentWordQuestion;
    WordPtr prevWordQuestion;
};

}  // namespace ombrila
