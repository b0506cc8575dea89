#pragma once

#include <optional>
#include <vector>

#include "game/model/data/dictionary_model.h"

namespace ombrila {

/// Finds the words of the active level that a definition hint can be about.
struct WordUtils {
    /// The word for a tap on a star cell or a video cell.
    static std::optional<HintWordHelper> getWordForHintByPosAt(int cell);
    /// The locked words with a usable definition, in the level's order.
    static std::vector<HintWordHelper> getSortedWords();
    static std::vector<HintWordHelper> getAllPossibleAdsWordHints() { return getSortedWords(); }
    /// One of them; another than `previous` where there is a choice.
    static std::optional<HintWordHelper> getRandomWordForHint(const HintWordHelper* previous);
    static std::optional<HintWordHelper> getHintIfExistForWord(const WordModel& word);

    static bool isWordStillLocked(const WordPtr& word);
    static bool isWordTotallyLocked(const WordPtr& word);
};

}  // namespace ombrila
