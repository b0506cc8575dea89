#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/data/states.h"

namespace ombrila {

/// Indices into a grid: row * width + column.
using Cells = std::vector<int>;

/// The word without the lower-case accents that the wheel of that language leaves off its letters.
std::string compareForm(std::string_view word, std::string_view language);

/// A word of a level. Whatever is said of its cells' states is about the level in progress.
struct WordModel {
    /// As the level data writes it.
    std::string word;
    /// See `compareForm`.
    std::string wordToEqual;
    int gridPosX = 0;
    int gridPosY = 0;
    bool isHorizontal = true;
    /// A bonus word: it counts when spelled, and has no cells.
    bool notOnGrid = false;
    int coins = 0;
    /// Set by the board each time it judges the word.
    WordState wordStateForGame = WordState::WORD_LOCKED;
    /// These two come only with levels that old versions saved.
    std::vector<std::string> availableLetters;
    std::string question;
    /// In the order of the letters.
    Cells coordinates;

    /// Works out `coordinates`.
    void initWord(int width, int height);

    /// In upper case; empty when there is no such letter.
    std::string getLetter(int letterIndex) const;
    /// Whether `text` spells this word, in whatever case.
    bool isEqualTo(std::string_view text) const;

    const Cells& getCoordinates() const { return coordinates; }
    bool isLetterExistInThisWord(int cell) const;
    Cells getAdsHintCoordinates() const;
    Cells getAllLockedCoordinates() const;

    /// These three give a cell, or -1.
    int getLetterAtPos(int letterIndex) const;
    int getFirstLetterWithAHintPos() const;
    int getRandomLetterPos() const;
    /// The index of the first plainly hidden letter within the word, or -1.
    int getFirstEmptyPlaceForHint() const;

    void printLetters() const;
};

using WordPtr = std::shared_ptr<WordModel>;

}  // namespace ombrila
