#pragma once

#include "tools/levels/lexicon.h"
#include "tools/levels/spelling.h"

namespace ombrila::levels {

/// A word that a lexicon's writer might add.
struct Candidate {
    Text word;
    long count = 0;       ///< how often the corpus has it
    int wordsInside = 0;  ///< how many of the lexicon's words its letters spell
};

/// The base forms in one of Onboard's language models that the lexicon neither has nor blocks, commonest
/// first.
std::vector<Candidate> findCandidates(const std::filesystem::path& model, const Lexicon& lexicon,
                                      const Language& language, Spelling& spelling);

}  // namespace ombrila::levels
