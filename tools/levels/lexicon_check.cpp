/*
 * Checks a loaded lexicon and returns its problems as lines of text instead of throwing, so one
 * run shows them for the whole lexicon. Each entry passes through a chain of tests that stops at
 * its first problem and ends with its definition, which must not give the answer away. The entries
 * go first because they fill the map of grid words that the unlisted words are then compared with.
 */
#include "tools/levels/lexicon_check.h"

#include <map>
#include <optional>

#include <fmt/format.h>

namespace ombrila::levels {
namespace {

// Shorter stems are mostly chance: "car" and "care", "pin" and "pine".
constexpr std::size_t kShortestStem = 4;

// Gives the plain word and what is left after taking off each ending that matches, one ending at a
// time. "painter" gives "painter" and "paint", and "painted" also gives "paint", so the two count
// as related. The length test keeps "teas" whole, as "tea" would be too short a stem.
std::set<Text> stemsOf(const Text& word, const Language& language) {
    const Text plain = language.compareForm(word);
    std::set<Text> stems{plain};
    for (const Text& ending : language.endings) {
        if (plain.ends_with(ending) && plain.size() >= kShortestStem + ending.size()) {
            stems.insert(plain.substr(0, plain.size() - ending.size()));
        }
    }
    return stems;
}

/// Splits at apostrophes and hyphens too, so that "l'arbre" gives "arbre".
std::vector<Text> wordsOf(const Text& sentence, const Language& language) {
    std::vector<Text> words(1);
    for (const char32_t letter : sentence) {
        if (language.hasLetters({&letter, 1})) {
            words.back() += letter;
        } else if (!words.back().empty()) {
            // Opens a new word only after a non-empty one, so a comma and a space split once. A
            // closing full stop leaves an empty last word, which matches no stem.
            words.emplace_back();
        }
    }
    return words;
}

std::optional<std::string> definitionProblem(const Entry& entry, const Language& language) {
    // hasLetters refuses capitals, so without this "Tea" would be split at its T and read as "ea".
    const Text definition = toLower(entry.definition);
    if (definition.empty()) return "has no definition";
    if (definition.size() > kLongestDefinition) {
        return fmt::format("the definition has {} characters, more than {}", definition.size(),
                           kLongestDefinition);
    }
    const std::set<Text> stems = stemsOf(entry.word, language);
    for (const Text& other : wordsOf(definition, language)) {
        // The game withholds a hint that holds its answer, even inside another word.
        if (other.find(entry.word) != Text::npos) {
            // Catches "teapot" for "tea", which the comparison of stems would miss.
            return fmt::format("the definition holds the word, in \"{}\"", encode(other));
        }
        for (const Text& stem : stemsOf(other, language)) {
            if (stems.contains(stem))
                return fmt::format("the definition holds the stem, in \"{}\"", encode(other));
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> findProblems(const Lexicon& lexicon, const Language& language,
                                      const SpellCheck& isSpelledRight) {
    std::map<Text, std::string> origins;
    const auto problemOf = [&](const Entry& entry) -> std::optional<std::string> {
        // Runs before the other tests, so even an entry that fails one of them is on record for
        // later duplicates and for the unlisted words below.
        const auto [first, isNew] = origins.emplace(entry.word, entry.origin);
        if (!isNew) return "is already at " + first->second;
        if (!language.hasLetters(entry.word)) return "may only hold lower-case letters of the language";
        if (!language.isPlayable(entry.word))
            return fmt::format("must have {} to {} letters", kShortestWord, kLongestWord);
        if (lexicon.blocked.contains(entry.word)) return "is on the block list";
        // The dictionary is asked only about words that are not in the accepted list.
        if (!lexicon.accepted.contains(entry.word) && !isSpelledRight(entry.word)) {
            return "is neither in the spelling dictionary nor in accepted.txt";
        }
        // Comes last because it relies on a word that is not empty and is in lower case, as the
        // tests above ensure.
        return definitionProblem(entry, language);
    };

    std::vector<std::string> problems;
    for (const Entry& entry : lexicon.entries) {
        if (const auto problem = problemOf(entry)) {
            problems.push_back(fmt::format("{}: {}: {}", entry.origin, encode(entry.word), *problem));
        }
    }
    for (const auto& [word, origin] : lexicon.unlisted) {
        // A word that is both a grid word and accepted gets only this message.
        if (const auto grid = origins.find(word); grid != origins.end()) {
            problems.push_back(
                fmt::format("{}: {}: is a grid word, at {}", origin, encode(word), grid->second));
        } else if (lexicon.accepted.contains(word)) {
            problems.push_back(fmt::format("{}: {}: is also in accepted.txt", origin, encode(word)));
        }
    }
    return problems;
}

}  // namespace ombrila::levels
