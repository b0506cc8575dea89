/*
 * Measures the nesting in one pass over the raw text before the parser sees it. The two parse
 * functions share that check and differ in how they report a failure.
 */
#include "framework/core/data/json_text.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace ombrila {
namespace {

constexpr int kMaxNesting = 32;

/// Not the parser's callback, with which a long list of objects takes quadratic time.
bool isShallow(std::string_view text) {
    int depth = 0;
    bool isQuoted = false;
    // Stops at the first bracket too deep: 32 levels pass and the 33rd fails. Unbalanced brackets
    // are left for the parser to reject.
    for (std::size_t index = 0; index < text.size() && depth <= kMaxNesting; ++index) {
        const char sign = text[index];
        if (sign == '"') {
            isQuoted = !isQuoted;
        } else if (isQuoted) {
            // Skips the escaped character, since an escaped quote does not end the string.
            if (sign == '\\') ++index;
        } else if (sign == '[' || sign == '{') {
            ++depth;
        } else if (sign == ']' || sign == '}') {
            --depth;
        }
    }
    return depth <= kMaxNesting;
}

}  // namespace

void requireShallowJson(std::string_view text) {
    if (!isShallow(text)) throw std::invalid_argument("It is nested too deeply");
}

Json parseJson(std::string_view text) {
    requireShallowJson(text);
    return Json::parse(text);
}

Json parseJsonOrNull(std::string_view text) {
    if (!isShallow(text)) return nullptr;
    Json parsed = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // A discarded value is not null, so it has to be converted. A valid text "null" gives the same
    // result.
    if (parsed.is_discarded()) return nullptr;
    return parsed;
}

}  // namespace ombrila
