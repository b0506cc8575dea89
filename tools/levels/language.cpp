/*
 * Reduces words to the letters a player spells, judges which words a wheel could spell, and holds
 * the table of supported languages. The methods read only the strings of their own Language
 * object, so the table alone makes one language behave differently from another. A caller that
 * starts from a name gets its object from languageNamed and asks that object the rest.
 */
#include "tools/levels/language.h"

#include <algorithm>

#include <fmt/format.h>

namespace ombrila::levels {

// Swaps each letter found in `accented` for the one at the same index of `unaccented`, so the two
// strings must stay equally long and in step. In French, ù is at index 2 of both, which turns "où"
// into "ou"; ç is not in `accented` and stays.
Text Language::compareForm(Text word) const {
    for (char32_t& letter : word) {
        if (const auto at = accented.find(letter); at != Text::npos) letter = unaccented[at];
    }
    return word;
}

// An empty word passes, since no letter fails the test; isPlayable turns it away by its length.
bool Language::hasLetters(TextView word) const {
    return std::ranges::all_of(word, [this](char32_t letter) {
        return (letter >= U'a' && letter <= U'z') || accented.find(letter) != Text::npos ||
               ownLetters.find(letter) != Text::npos;
    });
}

bool Language::isPlayable(TextView word) const {
    return word.size() >= kShortestWord && word.size() <= kLongestWord && hasLetters(word);
}

const Language& languageNamed(std::string_view name) {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. Endings stand without accents, such as "ee" for "ée", because stemsOf in
    // lexicon_check.cpp looks for them in a compareForm.
    static const Language languages[] = {
        {.name = "english",
         .resourceName = "ENGLISH",
         .locale = "en_US",
         .endings = {U"e",  U"s",  U"es",  U"ed",   U"er",   U"ers", U"or",  U"ing", U"y",   U"ies", U"ly",
                     U"al", U"en", U"ful", U"ness", U"ment", U"ion", U"ist", U"ic",  U"ive", U"able"},
         .formKinds = {{U"plural", U"Plural"},
                       {U"past", U"Past form"},
                       {U"ing", U"Present participle"},
                       {U"form", U"Form"},
                       {U"comparative", U"Comparative"},
                       {U"superlative", U"Superlative"}},
         .joiner = U" of ",
         .beforeMeaning = U": "},
        // The game also folds æ, to a lone "a". No player would guess that, so such words are left out.
        {.name = "french",
         .resourceName = "FRENCH",
         .locale = "fr_FR",
         .accented = U"àèùéâêîôûëïüÿ",
         .unaccented = U"aeueaeioueiuy",
         .ownLetters = U"çœ",
         .endings = {U"e", U"s", U"es", U"ee", U"ees", U"er", U"ir", U"re", U"ent", U"ant", U"eur", U"euse",
                     U"eux", U"age", U"ement", U"ier", U"ion", U"iste"},
         .formKinds = {{U"pluriel", U"Pluriel"},
                       {U"feminin", U"Féminin"},
                       {U"feminin-pluriel", U"Féminin pluriel"},
                       {U"forme", U"Forme"},
                       {U"participe", U"Participe passé"},
                       {U"participe-present", U"Participe présent"}},
         .joiner = U" de ",
         .elidedJoiner = U" d'",
         // A no-break space, which the game draws as a space and never breaks at.
         .beforeMeaning = U"\u00a0: "},
        {.name = "spanish",
         .resourceName = "SPAIN",
         .locale = "es_ES",
         .accented = U"áéíóúü",
         .unaccented = U"aeiouu",
         .ownLetters = U"ñ",
         .endings = {U"a",   U"e",   U"o",   U"as",  U"es",   U"os",  U"ar",  U"er",  U"ir",  U"an",  U"en",
                     U"ado", U"ada", U"ido", U"ida", U"ador", U"ero", U"era", U"oso", U"osa", U"ista"},
         .formKinds = {{U"plural", U"Plural"},
                       {U"femenino", U"Femenino"},
                       {U"femenino-plural", U"Femenino plural"},
                       {U"forma", U"Forma"},
                       {U"participio", U"Participio"},
                       {U"gerundio", U"Gerundio"},
                       {U"diminutivo", U"Diminutivo"},
                       {U"superlativo", U"Superlativo"}},
         .joiner = U" de ",
         .beforeMeaning = U": "},
    };
    for (const Language& language : languages) {
        if (language.name == name) return language;
    }
    // The message lists the names by hand, so a language added to the table has to be added here
    // too.
    throw std::runtime_error(fmt::format("no such language: {} (english, french or spanish)", name));
}

}  // namespace ombrila::levels
