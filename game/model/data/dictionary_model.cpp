/*
 * Turns the lines of a definition into display text, cuts that text to hint length, and tests
 * whether the cut text contains a given word.
 */
#include "game/model/data/dictionary_model.h"

#include "engine/base/utf8.h"
#include "game/model/data/tuning.h"

namespace ombrila {

std::string DictionaryModel::getFormatedDesc() const {
    std::string text;
    for (const std::string& line : wordsList) text += line + "\n\n";
    return text;
}

std::string DictionaryModel::getCutedFormatedDesc() const {
    std::string text = getFormatedDesc();
    const std::size_t kept =
        utf8::slice(text, 0, static_cast<std::size_t>(Tuning::Data_maxNumberOfLettersInHint)).size();
    // kept equals the full size when nothing was cut, so a short text gets no dots. The blank line
    // that ends the text counts towards the limit too.
    if (kept < text.size()) text.replace(kept, std::string::npos, "...");
    return text;
}

bool DictionaryModel::isThisWordExistInDesc(std::string_view text) const {
    return utf8::toLower(getCutedFormatedDesc()).find(utf8::toLower(text)) != std::string::npos;
}

}  // namespace ombrila
