#pragma once

#include <iosfwd>
#include <map>
#include <string_view>

#include "tools/levels/generator.h"

namespace ombrila::levels {

/// What stands in a level file's line before the level's bonus words.
constexpr std::string_view kBonusMark = "nIG";

/// How many levels list each word: in their grids, and only ever as a bonus word.
struct WordUse {
    std::map<Text, int> gridWords;
    std::map<Text, int> bonusOnlyWords;
};

WordUse wordUseOf(const std::vector<Level>& levels);

/// The same, of a level file as levelFile() writes it.
WordUse readWordUse(std::istream& levelFile);

}  // namespace ombrila::levels
