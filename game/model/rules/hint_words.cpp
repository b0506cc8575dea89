/*
 * Finds words of the active level that a hint can be given for, and tells whether a word is still
 * locked. The lookups ask for the active level anew at each call and give an empty result or false
 * when there is none.
 */
#include "game/model/rules/hint_words.h"

#include <algorithm>

#include "framework/core/utils/collections.h"
#include "game/model/gc.h"

namespace ombrila {
namespace {

// The result points into the list passed in, which must outlive it.
auto findSpelledBy(const std::vector<HintWordHelper>& hints, std::string_view text) {
    return std::ranges::find_if(hints,
                                [text](const HintWordHelper& hint) { return hint.word->isEqualTo(text); });
}

}  // namespace

std::optional<HintWordHelper> WordUtils::getWordForHintByPosAt(int cell) {
    const LevelPtr level = GameData::getActiveLevel();
    return level ? level->getHintWordHelperForPos(cell) : std::nullopt;
}

std::vector<HintWordHelper> WordUtils::getSortedWords() {
    const LevelPtr level = GameData::getActiveLevel();
    return level ? level->getAllLockedDictionaryWords() : std::vector<HintWordHelper>{};
}

std::optional<HintWordHelper> WordUtils::getRandomWordForHint(const HintWordHelper* previous) {
    std::vector<HintWordHelper> hints = getSortedWords();
    if (hints.empty()) return std::nullopt;
    // A single word is returned even if it is the previous one, so a hint can repeat.
    if (hints.size() == 1) return hints.front();
    if (previous) {
        const auto same = findSpelledBy(hints, previous->word->wordToEqual);
        // At least two hints were there and at most one goes, so the draw below has something to
        // choose from.
        if (same != hints.end()) hints.erase(same);
    }
    HintWordHelper drawn = IKPXUtils::GetRandom(hints);
    KPX::d("Hint word is: " + drawn.word->word);
    return drawn;
}

std::optional<HintWordHelper> WordUtils::getHintIfExistForWord(const WordModel& word) {
    const std::vector<HintWordHelper> hints = getSortedWords();
    const auto found = findSpelledBy(hints, word.wordToEqual);
    // The hint is copied out, since the list ends with this call.
    return found == hints.end() ? std::nullopt : std::optional{*found};
}

// False can also mean a null word or no active level, not just an unlocked word.
bool WordUtils::isWordStillLocked(const WordPtr& word) {
    return word && GameData::getActiveLevel() && LevelModel::isWordStillLocked(*word);
}

bool WordUtils::isWordTotallyLocked(const WordPtr& word) {
    return word && GameData::getActiveLevel() && GC::game()->isWordHiddenTotally(word->coordinates);
}

}  // namespace ombrila
