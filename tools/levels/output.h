#pragma once

#include "tools/levels/generator.h"

namespace ombrila::levels {

/// The content of <LANG>_Levels.txt: one line of tab-separated fields for each level.
std::string levelFile(const std::vector<Level>& levels);

/// The content of <LANG>_Dictionary.json: every word of the lexicon, since bonus words show definitions too.
std::string dictionaryFile(const Lexicon& lexicon);

/// The level drawn for a person to read: its wheel, its grid, its words and its bonus words.
std::string describe(const Level& level);

/// A table of wheel sizes, word counts and grid sizes, a line for each hundred levels.
std::string summarize(const std::vector<Level>& levels);

}  // namespace ombrila::levels
