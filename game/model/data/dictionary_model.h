#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/data/word_model.h"

namespace ombrila {

/// A word with its definition.
struct DictionaryModel {
    int wordID = 0;
    std::string word;
    /// The lines of the definition.
    std::vector<std::string> wordsList;
    /// Marks the bare entry that stands in for a found bonus word without a definition.
    bool wasUnlocked = false;

    /// Every line, each followed by an empty one.
    std::string getFormatedDesc() const;
    /// The same, shortened to fit a hint.
    std::string getCutedFormatedDesc() const;
    /// Whether the shortened definition would give `text` away.
    bool isThisWordExistInDesc(std::string_view text) const;
};

using DictionaryPtr = std::shared_ptr<DictionaryModel>;
using DictionaryList = std::vector<DictionaryPtr>;

struct WordAndDictionaryModel {
    WordPtr wModel;
    DictionaryPtr dModel;
};

/// What a definition hint needs to know of its word.
struct HintWordHelper {
    WordPtr word;
    DictionaryPtr dictionary;
    Cells coords;
};

}  // namespace ombrila
