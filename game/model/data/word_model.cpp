/*
 * Works out which grid cells a word covers and answers questions about its letters. `initWord` has
 * to run first, since the cell queries walk the stored `coordinates`. The state of a cell is not
 * kept here but asked of `GC::game()` at each call, so an answer holds only until the level
 * changes, and those queries need a controller with a state.
 */
#include "game/model/data/word_model.h"

#include <algorithm>
#include <iterator>

#include "engine/base/utf8.h"
#include "framework/core/utils/collections.h"
#include "framework/ui/text/localization.h"
#include "game/model/gc.h"

namespace ombrila {
namespace {

/// Each accented letter stands over the letter that it becomes.
struct Folding {
    // The two views pair up by index, so they need equal lengths. In the French table ê and its e
    // are both at index 5: "forêt" becomes "foret".
    std::u32string_view accented;
    std::u32string_view plain;
};

// ñ, ç and œ are missing on purpose: they are wheel letters of their own.
constexpr Folding kSpanish{U"áéíóúü", U"aeiouu"};
constexpr Folding kFrench{U"àèùéâêîôûëïüÿæ", U"aeueaeioueiuya"};

std::string folded(std::string_view word, const Folding& folding) {
    std::string result;
    while (!word.empty()) {
        const char32_t letter = utf8::takeFirst(word);
        const auto index = folding.accented.find(letter);
        // A letter outside the table, capitals included, passes unchanged.
        utf8::append(result, index == std::u32string_view::npos ? letter : folding.plain[index]);
    }
    return result;
}

// Keeps the order of the letters, which is what lets a caller take `front()` as the first match.
template <class Test>
Cells cellsWhere(const Cells& cells, Test test) {
    Cells result;
    std::ranges::copy_if(cells, std::back_inserter(result),
                         [&](int cell) { return test(GC::game()->getMapType(cell)); });
    return result;
}

}  // namespace

std::string compareForm(std::string_view word, std::string_view language) {
    if (language == KPXLocalization::SPANISH) return folded(word, kSpanish);
    if (language == KPXLocalization::FRENCH) return folded(word, kFrench);
    return std::string(word);
}

void WordModel::initWord(int width, int /*height*/) {
    coordinates.clear();
    // The list is already emptied, so a bonus word matches no cell in the queries below.
    if (notOnGrid) return;
    const int step = isHorizontal ? 1 : width;
    coordinates.resize(utf8::length(word));
    // With a width of 8, a vertical word at column 2, row 3 starts at 2 + 8 * 3 = 26 and goes on
    // to 34 and 42; a horizontal one goes on to 27 and 28.
    int cell = gridPosX + width * gridPosY;
    for (int& coordinate : coordinates) {
        coordinate = cell;
        cell += step;
    }
}

std::string WordModel::getLetter(int letterIndex) const {
    if (letterIndex < 0) return {};
    return utf8::toUpper(utf8::slice(word, static_cast<std::size_t>(letterIndex), 1));
}

bool WordModel::isEqualTo(std::string_view text) const {
    return utf8::toLower(text) == utf8::toLower(wordToEqual);
}

bool WordModel::isLetterExistInThisWord(int cell) const {
    return LevelModel::containsPos(coordinates, cell);
}

Cells WordModel::getAdsHintCoordinates() const {
    return cellsWhere(coordinates, [](GridMapType state) { return state == GridMapType::AdsHint; });
}

Cells WordModel::getAllLockedCoordinates() const {
    return cellsWhere(coordinates, [](GridMapType state) { return !isOpen(state); });
}

int WordModel::getLetterAtPos(int letterIndex) const {
    return letterIndex >= 0 && letterIndex < std::ssize(coordinates) ? coordinates[letterIndex] : -1;
}

int WordModel::getFirstLetterWithAHintPos() const {
    const Cells stars = cellsWhere(coordinates, [](GridMapType state) { return state == GridMapType::Hint; });
    return stars.empty() ? -1 : stars.front();
}

int WordModel::getRandomLetterPos() const {
    const Cells hidden = cellsWhere(coordinates, isLockedOrStar);
    return hidden.empty() ? -1 : IKPXUtils::GetRandom(hidden);
}

int WordModel::getFirstEmptyPlaceForHint() const {
    // Star cells are passed over: with the states open, Hint, Locked the result is 2, a letter
    // index that `getLetterAtPos` turns into a cell.
    const auto first = std::ranges::find_if(coordinates, [](int cell) {
        const GridMapType state = GC::game()->getMapType(cell);
        return state == GridMapType::Locked || state == GridMapType::SpecialLocked;
    });
    return first == coordinates.end() ? -1 : static_cast<int>(first - coordinates.begin());
}

void WordModel::printLetters() const {
    std::string line = "Letters: ";
    for (const std::string& letter : availableLetters) line += letter + ' ';
    KPX::i(line);
}

}  // namespace ombrila
