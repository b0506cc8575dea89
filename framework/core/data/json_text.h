#pragma once

#include <string_view>

#include "framework/core/save/json.h"

/// Parses JSON that comes from outside. Copying or writing a value recurses once for each level of
/// nesting, and so does parsing an object that keeps its order, so a text that is nested far deeper
/// than any of ours counts as malformed.
namespace ombrila {

/// Throws a std::exception at a malformed text.
Json parseJson(std::string_view text);
/// Gives null for a malformed text.
Json parseJsonOrNull(std::string_view text);

/// For whoever parses into another type. Throws std::invalid_argument.
void requireShallowJson(std::string_view text);

}  // namespace ombrila
