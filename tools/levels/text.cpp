/*
 * Converts between UTF-8 and text with one element for each code point, and offers the small
 * operations built on that. Case changes map one code point to one, so they never alter a text's
 * length.
 */
#include "tools/levels/text.h"

#include <algorithm>
#include <stdexcept>

#include <utf8proc.h>

namespace ombrila::levels {

Text decode(std::string_view utf8) {
    Text text;
    while (!utf8.empty()) {
        utf8proc_int32_t letter = 0;
        const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
        // Gives the number of bytes read, such as 2 for "é", or a negative error code.
        const auto taken = utf8proc_iterate(bytes, std::ssize(utf8), &letter);
        if (taken < 0) throw std::runtime_error("text is not UTF-8");
        text += static_cast<char32_t>(letter);
        utf8.remove_prefix(taken);
    }
    return text;
}

std::string encode(TextView text) {
    std::string utf8;
    for (const char32_t letter : text) {
        utf8proc_uint8_t bytes[4];
        // A value beyond Unicode's range encodes to zero bytes and so drops out.
        utf8.append(bytes, bytes + utf8proc_encode_char(letter, bytes));
    }
    return utf8;
}

Text toLower(Text text) {
    std::ranges::transform(text, text.begin(), utf8proc_tolower);
    return text;
}

Text toUpper(Text text) {
    std::ranges::transform(text, text.begin(), utf8proc_toupper);
    return text;
}

Text sorted(Text letters) {
    std::ranges::sort(letters);
    return letters;
}

std::vector<Text> split(TextView text, char32_t separator) {
    // Starting with one part means that empty text gives one empty part, not none.
    std::vector<Text> parts(1);
    for (const char32_t letter : text) {
        if (letter == separator) {
            parts.emplace_back();
        } else {
            parts.back() += letter;
        }
    }
    return parts;
}

}  // namespace ombrila::levels
