#pragma once

#include <string>

#include "engine/base/random.h"

namespace ombrila::fuzz {

/// The input with one random change. Most keep it well formed, which a change of bytes seldom
/// does, so that they get past the parser: a number at its limit, a value of another kind.
std::string mutated(std::string input, Random& random);

}  // namespace ombrila::fuzz
