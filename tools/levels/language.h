#pragma once

#include <string>
#include <vector>

#include "tools/levels/text.h"

namespace ombrila::levels {

constexpr int kShortestWord = 3;
constexpr int kLongestWord = 8;

/// How a bonus word's definition points at its base form: "Plural" + " of " + "tea".
struct FormKind {
    Text name;  ///< as a definition file names it: "=plural tea"
    Text phrase;
};

/// What the generator has to know about a word language.
struct Language {
    std::string name;           ///< on the command line, and the folder of its lexicon
    std::string resourceName;   ///< starts the names of its files in resources/Data
    std::string locale;         ///< names its spelling dictionary and its word counts
    Text accented;              ///< letters that the player spells without their accent...
    Text unaccented;            ///< ...and what each of them is on the wheel
    Text ownLetters;            ///< letters beyond a to z that appear on the wheel as they are
    std::vector<Text> endings;  ///< what may follow a stem, in compare form
    std::vector<FormKind> formKinds;
    Text joiner;         ///< between a kind's phrase and the base
    Text elidedJoiner;   ///< the same before a vowel or a mute h, where the language elides: " d'"
    Text beforeMeaning;  ///< between a form's base and the base's meaning: "Plural of tea: a drink..."

    /// The word as the player spells it: "été" is "ete", "año" stays "año".
    Text compareForm(Text word) const;

    /// The wheel that spells the word with no letter left over, in alphabetical order.
    Text wheelOf(const Text& word) const { return sorted(compareForm(word)); }

    /// False for capitals, hyphens, apostrophes and the letters of other languages.
    bool hasLetters(TextView word) const;

    /// Whether a wheel could spell it: the language's letters only, and neither too few nor too many.
    bool isPlayable(TextView word) const;
};

/// Throws std::runtime_error for a name other than "english", "french" and "spanish".
const Language& languageNamed(std::string_view name);

}  // namespace ombrila::levels
