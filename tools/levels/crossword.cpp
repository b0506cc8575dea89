/*
 * Builds a crossword word by word on a fixed sheet of cells. fitsFor proposes places and has
 * tryPlace test each, the caller hands one to add, and finish crops the outcome. A fit holds only
 * for the board as it was tested, so after an add the places have to be asked for again.
 */
#include "tools/levels/crossword.h"

#include <algorithm>

namespace ombrila::levels {

Crossword::Bounds Crossword::Bounds::with(const PlacedWord& place) const {
    const int last = static_cast<int>(place.word.size()) - 1;
    return {std::min(left, place.column), std::min(top, place.row), std::max(right, place.columnOf(last)),
            std::max(bottom, place.rowOf(last))};
}

Crossword::Crossword(const Text& firstWord) {
    add({firstWord, kMiddle, kMiddle, true});
}

std::vector<Fit> Crossword::fitsFor(const Text& word) const {
    std::vector<Fit> fits;
    PlacedWord place{word};
    for (const PlacedWord& crossed : words_) {
        place.across = !crossed.across;
        for (int theirs = 0; theirs < std::ssize(crossed.word); ++theirs) {
            for (int ours = 0; ours < std::ssize(word); ++ours) {
                if (crossed.word[theirs] != word[ours]) continue;
                // The word starts as many cells before the crossing as its shared letter is deep.
                // If "TABLE" lies across from column 12 in row 12, "CAB" shares the B at column 14
                // and starts at row 10.
                place.column = crossed.columnOf(theirs) - (place.across ? ours : 0);
                place.row = crossed.rowOf(theirs) - (place.across ? 0 : ours);
                if (auto fit = tryPlace(place)) fits.push_back(std::move(*fit));
            }
        }
    }
    return fits;
}

std::optional<Fit> Crossword::tryPlace(const PlacedWord& place) const {
    const Bounds bounds = bounds_.with(place);
    // This must come before any cell is read. The bounds always hold the middle, 12, so a side of
    // at most 12 keeps letters in 1 to 23 and their neighbours in 0 to 24, inside the sheet.
    if (bounds.width() > kLongestSide || bounds.height() > kLongestSide) return std::nullopt;

    const int length = static_cast<int>(place.word.size());
    // A letter right before or after would make the run longer than the word.
    for (const int beyond : {-1, length}) {
        if (!isEmpty(place.columnOf(beyond), place.rowOf(beyond))) return std::nullopt;
    }

    int crossings = 0;
    for (int i = 0; i < length; ++i) {
        const int column = place.columnOf(i);
        const int row = place.rowOf(i);
        const Cell& cell = cells_[row][column];
        if (cell.letter != 0) {
            const bool overlaps = place.across ? cell.inWordAcross : cell.inWordDown;
            if (overlaps || cell.letter != place.word[i]) return std::nullopt;
            ++crossings;
            continue;
        }
        // A new letter may not touch others at its sides, or they would form a run that is no word
        // of the grid.
        const bool standsAlone = place.across ? isEmpty(column, row - 1) && isEmpty(column, row + 1)
                                              : isEmpty(column - 1, row) && isEmpty(column + 1, row);
        if (!standsAlone) return std::nullopt;
    }
    return Fit{place, crossings, bounds.width(), bounds.height()};
}

void Crossword::add(const PlacedWord& place) {
    for (int i = 0; i < std::ssize(place.word); ++i) {
        Cell& cell = cells_[place.rowOf(i)][place.columnOf(i)];
        cell.letter = place.word[i];
        (place.across ? cell.inWordAcross : cell.inWordDown) = true;
    }
    bounds_ = bounds_.with(place);
    words_.push_back(place);
}

Grid Crossword::finish() const {
    Grid grid{bounds_.width(), bounds_.height(), words_};
    const bool turn = grid.height > grid.width;
    if (turn) std::swap(grid.width, grid.height);
    for (PlacedWord& place : grid.words) {
        // Cropping comes before turning, since the bounds are those of the unturned sheet.
        place.column -= bounds_.left;
        place.row -= bounds_.top;
        if (turn) {
            std::swap(place.column, place.row);
            place.across = !place.across;
        }
    }
    return grid;
}

}  // namespace ombrila::levels
