/*
 * Checks a value's form before handing it on, and throws where a plain conversion would quietly
 * alter it.
 */
#include "framework/core/data/strict.h"

#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

namespace ombrila::strict {

bool flag(std::string_view text) {
    const std::string word = strings::asciiLower(strings::trim(text));
    if (word != "true" && word != "false") throw std::invalid_argument("neither True nor False: " + word);
    return word == "true";
}

int integer(const Json& value) {
    // Unsigned values are tested first because they count as integers too: read as signed, 2^64 -
    // 1 would turn into -1 and seem to fit.
    const bool fits = value.is_number_unsigned()
                          ? std::in_range<int>(value.get<std::uint64_t>())
                          : value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
    if (!fits) throw std::invalid_argument("not a whole number of 32 bits");
    return value.get<int>();
}

// Returns a reference to its argument, so the argument must outlive the use of the result.
const Json& list(const Json& value) {
    if (!value.is_array()) throw std::invalid_argument(std::string("not a list but ") + value.type_name());
    return value;
}

}  // namespace ombrila::strict
