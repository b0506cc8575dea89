/*
 * Tells which words Hunspell accepts and which of them a wheel can spell. The constructor expands
 * the affix and stem files into possible forms, filed by their wheel letters; wordsFrom looks up a
 * wheel there and keeps the forms that accepts confirms.
 */
#include "tools/levels/spelling.h"

#include <algorithm>
#include <fstream>

#include "tools/levels/affixes.h"

namespace ombrila::levels {
namespace {

// Checked up front because Hunspell's constructor doesn't report a missing file.
std::string existing(const std::filesystem::path& path) {
    if (!exists(path)) throw std::runtime_error(path.string() + " is missing: run scripts/setup levels");
    return path;
}

}  // namespace

Spelling::Spelling(const std::filesystem::path& folder, const Language& language)
    : Spelling{existing(folder / (language.locale + ".aff")), existing(folder / (language.locale + ".dic")),
               language} {}

Spelling::Spelling(const std::string& affixPath, const std::string& stemPath, const Language& language)
    : hunspell_{affixPath.c_str(), stemPath.c_str()} {
    std::ifstream affixFile{affixPath};
    std::ifstream stemFile{stemPath};
    for (const Text& form : possibleForms(affixFile, stemFile, language))
        possibleForms_.add(language.wheelOf(form), form);
}

bool Spelling::accepts(const Text& word) {
    // Each word is put to Hunspell once; the false stored here is overwritten at once for a new
    // word.
    const auto [verdict, isNew] = verdicts_.try_emplace(word);
    if (isNew) verdict->second = hunspell_.spell(encode(word));
    return verdict->second;
}

bool Spelling::isBaseForm(const Text& word) {
    const std::string utf8 = encode(word);
    // A base form is among its own stems. A word with no stems gives false.
    return std::ranges::count(hunspell_.stem(utf8), utf8) > 0;
}

std::set<Text> Spelling::wordsFrom(const Text& wheel) {
    std::set<Text> words = possibleForms_.within(wheel);
    std::erase_if(words, [this](const Text& word) { return !accepts(word); });
    return words;
}

}  // namespace ombrila::levels
