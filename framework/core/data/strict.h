#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/core/save/json.h"
#include "framework/core/utils/strings.h"

/// Readers for values that must be there. They throw a std::exception at one that is missing or of
/// another kind.
namespace ombrila::strict {

template <class Number = int>
Number number(std::string_view text) {
    if (const auto value = strings::toNumber<Number>(text)) return *value;
    throw std::invalid_argument("not a number: \"" + std::string(text) + '"');
}

/// "True" or "False", in any case.
bool flag(std::string_view text);

/// Neither a fraction nor too large for an int.
int integer(const Json& value);
/// The value itself, once it is known to be an array.
const Json& list(const Json& value);

}  // namespace ombrila::strict
