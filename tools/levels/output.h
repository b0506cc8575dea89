#pragma once

#include "tools/levels/definitions.h"
#include "tools/levels/generator.h"
#include "tools/levels/word_use.h"

namespace ombrila::levels {

/// The content of <LANG>_Levels.txt: one line of tab-separated fields for each level.
std::string levelFile(const std::vector<Level>& levels);

/// The content of <LANG>_Dictionary.json: every grid word of the lexicon, with its hint, and every bonus word
/// of the levels that has a definition.
std::string dictionaryFile(const Lexicon& lexicon, const RenderedDefinitions& definitions,
                           const WordUse& use);

/// The level drawn for a person to read: its wheel, its grid, its words and its bonus words.
std::string describe(const Level& level);

/// A table of wheel sizes, word counts and grid sizes, a line for each hundred levels.
std::string summarize(const std::vector<Level>& levels);

}  // namespace ombrila::levels
