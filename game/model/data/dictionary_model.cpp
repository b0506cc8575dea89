#include "game/model/data/dictionary_model.h"

#include <algorithm>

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
    if (kept < text.size()) text.replace(kept, std::string::npos, "...");
    return text;
}

bool DictionaryModel::isThisWordExistInDesc(std::string_view text) const {
    return utf8::toLower(getCutedFormatedDesc()).find(utf8::toLower(text)) != std::string::npos;
}

void addEntry(Dictionary& dictionary, DictionaryPtr entry) {
    // Most words are in lower case already, and a dictionary holds tens of thousands of them.
    const bool isLower = std::ranges::none_of(entry->word, [](char byte) {
        return (byte >= 'A' && byte <= 'Z') || static_cast<unsigned char>(byte) >= 0x80;
    });
    std::string key = isLower ? entry->word : utf8::toLower(entry->word);
    dictionary.try_emplace(std::move(key), std::move(entry));
}

}  // namespace ombrila
