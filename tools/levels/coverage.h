#pragma once

#include "tools/levels/definitions.h"
#include "tools/levels/word_use.h"

namespace ombrila::levels {

/// How many of the levels' words have a definition, and a line for each that has none, most listed first.
std::string coverageReport(const WordUse& use, const Lexicon& lexicon,
                           const RenderedDefinitions& definitions);

}  // namespace ombrila::levels
