#pragma once

#include "tools/levels/crossword.h"
#include "tools/levels/random.h"

namespace ombrila::levels {

/// A word that a grid may use. The lower its cost, the more it is wanted; 100 is a strong objection.
struct Choice {
    Text word;
    int cost = 0;
};

/// The best of many tries at a compact crossword of `wordCount` words: `mainWord` and the cheapest of the
/// others that fit. Empty when no try placed that many.
std::optional<Grid> layOut(const Text& mainWord, const std::vector<Choice>& others, int wordCount,
                           Random& random);

}  // namespace ombrila::levels
