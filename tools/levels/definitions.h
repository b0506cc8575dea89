#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/levels/language.h"
#include "tools/levels/lexicon.h"

namespace ombrila::levels {

/// A bonus word's line in bonus/*.tsv: the word, then one or two fields, each a sentence or a reference
/// "=plural tea" to a base form whose meaning it takes ("=plural saw#2" takes the base's second line).
struct BonusEntry {
    Text word;
    std::vector<Text> fields;
    std::string origin;  ///< file and line, for error messages
};

/// What a language's bonus words mean.
struct BonusDefinitions {
    std::vector<BonusEntry> entries;
    std::set<Text> aspiratedH;  ///< French bases before which "de" stays whole: "Pluriel de héros"
};

/// Reads bonus/*.tsv and aspirated-h.txt of a language's folder; either may be missing.
/// Throws std::runtime_error, with the file's name and the line, at a line of the wrong shape.
BonusDefinitions loadBonusDefinitions(const std::filesystem::path& folder);

/// The definition lines of every bonus entry, references written out, and what is wrong.
struct RenderedDefinitions {
    std::map<Text, std::vector<Text>> lines;
    std::vector<std::string> problems;  ///< "bonus/t.tsv:3: teas: what is wrong"
};

/// A reference takes its base's meaning from the bonus entries or else, for a grid word, from its hint. A
/// grid word's own bonus entry is never among the lines: the grid shows its hint, and only its forms say
/// more.
RenderedDefinitions renderDefinitions(const BonusDefinitions& bonus, const Lexicon& lexicon,
                                      const Language& language);

}  // namespace ombrila::levels
