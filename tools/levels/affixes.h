#pragma once

#include <iosfwd>
#include <set>

#include "tools/levels/language.h"

namespace ombrila::levels {

/// Lists the playable forms that a Hunspell dictionary may accept: its stems with their plurals, conjugations
/// and prefixes. Hunspell can only judge a word that it is given, so this finds the words to ask it about.
///
/// The list is too long on purpose: the conditions of the rules are left for Hunspell to check. It lacks
/// names, elided and hyphenated forms, and what the dictionary marks as a symbol, a fragment or not to be
/// suggested.
std::set<Text> possibleForms(std::istream& affixFile, std::istream& stemFile, const Language& language);

}  // namespace ombrila::levels
