#pragma once

#include <functional>

#include "tools/levels/language.h"
#include "tools/levels/lexicon.h"

namespace ombrila::levels {

/// The game cuts a hint off soon after this many characters.
constexpr int kLongestDefinition = 140;

using SpellCheck = std::function<bool(const Text& word)>;

/// One line for each entry that is unfit for a grid, as "01.tsv:12: cat: what is wrong".
std::vector<std::string> findProblems(const Lexicon& lexicon, const Language& language,
                                      const SpellCheck& isSpelledRight);

}  // namespace ombrila::levels
