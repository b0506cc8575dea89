#pragma once

#include <cstdint>
#include <functional>

#include "tools/levels/crossword.h"
#include "tools/levels/language.h"
#include "tools/levels/lexicon.h"

namespace ombrila::levels {

struct Level {
    int id = 0;
    Text wheel;  ///< in the order shown to the player
    Grid grid;
    std::vector<Text> bonusWords;
};

/// Every word of the language that a wheel spells. The wheel is in alphabetical order.
using WordFinder = std::function<std::set<Text>(const Text& wheel)>;

/// Makes levels 1 to `count`; the same arguments give the same levels, and a smaller count the first of them.
/// Throws std::runtime_error when the lexicon runs out of wheels.
std::vector<Level> generateLevels(const Lexicon& lexicon, const Language& language,
                                  const WordFinder& findWords, int count, std::uint32_t seed);

}  // namespace ombrila::levels
