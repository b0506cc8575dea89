#pragma once

#include <filesystem>
#include <map>

#include <hunspell.hxx>

#include "tools/levels/anagrams.h"

namespace ombrila::levels {

/// A language's Hunspell dictionary.
class Spelling {
public:
    /// Throws std::runtime_error when the folder lacks the language's .aff or .dic file.
    Spelling(const std::filesystem::path& folder, const Language& language);

    bool accepts(const Text& word);

    /// False for a word that is only a plural, a conjugation or the like.
    bool isBaseForm(const Text& word);

    /// Every word that the wheel spells, inflected ones too.
    std::set<Text> wordsFrom(const Text& wheel);

private:
    Spelling(const std::string& affixPath, const std::string& stemPath, const Language& language);

    Hunspell hunspell_;
    Anagrams<Text> possibleForms_;
    std::map<Text, bool> verdicts_;
};

}  // namespace ombrila::levels
