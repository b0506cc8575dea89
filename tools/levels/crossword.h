#pragma once

#include <array>
#include <optional>
#include <vector>

#include "tools/levels/text.h"

namespace ombrila::levels {

/// The board has cells for a grid of this width and height.
constexpr int kLongestSide = 12;

struct PlacedWord {
    Text word;
    int column = 0;
    int row = 0;
    bool across = true;

    int columnOf(int letter) const { return across ? column + letter : column; }
    int rowOf(int letter) const { return across ? row : row + letter; }
};

/// A finished crossword, cropped to its letters.
struct Grid {
    int width = 0;
    int height = 0;
    std::vector<PlacedWord> words;
};

/// A place where a word may go, and what the crossword would be with it.
struct Fit {
    PlacedWord place;
    int crossings = 0;
    int width = 0;
    int height = 0;
};

/// A crossword under construction. It is always connected and within kLongestSide, and every run of letters
/// in it is exactly one of its words.
class Crossword {
public:
    explicit Crossword(const Text& firstWord);

    /// Words cross only on the very same letter: "é" does not cross "e".
    std::vector<Fit> fitsFor(const Text& word) const;

    /// Takes a place from fitsFor.
    void add(const PlacedWord& place);

    /// Turned, if need be, so that it is no taller than wide.
    Grid finish() const;

private:
    struct Cell {
        char32_t letter = 0;
        bool inWordAcross = false;
        bool inWordDown = false;
    };
    struct Bounds {
        int left, top, right, bottom;

        Bounds with(const PlacedWord& place) const;
        int width() const { return right - left + 1; }
        int height() const { return bottom - top + 1; }
    };

    std::optional<Fit> tryPlace(const PlacedWord& place) const;
    bool isEmpty(int column, int row) const { return cells_[row][column].letter == 0; }

    // The first word starts in the middle, so that the grid can grow to its limit in any direction.
    static constexpr int kMiddle = kLongestSide;
    static constexpr int kSheetSide = 2 * kMiddle + 1;

    std::array<std::array<Cell, kSheetSide>, kSheetSide> cells_{};
    Bounds bounds_{kMiddle, kMiddle, kMiddle, kMiddle};
    std::vector<PlacedWord> words_;
};

}  // namespace ombrila::levels
