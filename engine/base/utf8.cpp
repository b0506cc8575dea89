/*
 * Walks UTF-8 text by code points with the help of utf8proc. Decoding, counting, slicing and case
 * mapping loop on takeFirst, which shortens the view it is given until nothing is left, and append
 * is its counterpart for writing. Damage comes out of takeFirst as replacement characters, so the
 * loops need no error path of their own.
 */
#include "engine/base/utf8.h"

#include <array>

#include <utf8proc.h>

namespace ombrila::utf8 {
namespace {

constexpr char32_t kFirstBeyondAscii = 0x80;

// Stops early at the end of the text, so a count of npos means "all the rest".
void skip(std::string_view& text, std::size_t count) {
    for (; count > 0 && !text.empty(); --count) takeFirst(text);
}

std::string mapped(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::string result;
    // Only a first guess: a damaged byte grows to the three bytes of the replacement character.
    result.reserve(text.size());
    while (!text.empty()) {
        append(result, static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(takeFirst(text)))));
    }
    return result;
}

}  // namespace

char32_t takeFirst(std::string_view& text) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    // Reads a byte unconditionally, which is why the text must not be empty.
    utf8proc_int32_t codePoint = bytes[0];
    const utf8proc_ssize_t size =
        bytes[0] < kFirstBeyondAscii
            ? 1
            : utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size()), &codePoint);
    // A failed read still drops one byte, so that loops over damaged text always come to an end.
    text.remove_prefix(size > 0 ? static_cast<std::size_t>(size) : 1);
    return size > 0 ? static_cast<char32_t>(codePoint) : kReplacement;
}

void append(std::string& text, char32_t codePoint) {
    if (codePoint < kFirstBeyondAscii) {
        text += static_cast<char>(codePoint);
        return;
    }
    // Surrogates and values past U+10FFFF have no UTF-8 form; what remains fits the four bytes
    // below.
    if (!utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(codePoint))) codePoint = kReplacement;
    std::array<utf8proc_uint8_t, 4> bytes{};
    const auto size = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), bytes.data());
    text.append(bytes.begin(), bytes.begin() + size);
}

std::u32string decode(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += takeFirst(text);
    return codePoints;
}

std::string encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) append(text, codePoint);
    return text;
}

bool isValid(std::string_view text) {
    while (!text.empty()) {
        const std::size_t before = text.size();
        // A replacement character that was really written takes three bytes.
        if (takeFirst(text) == kReplacement && before - text.size() == 1) return false;
    }
    return true;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) takeFirst(text);
    return count;
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> result;
    // There are never more code points than bytes.
    result.reserve(text.size());
    while (!text.empty()) append(result.emplace_back(), takeFirst(text));
    return result;
}

std::string_view slice(std::string_view text, std::size_t first, std::size_t count) {
    skip(text, first);
    std::string_view rest = text;
    skip(rest, count);
    // What lies before the rest is the slice: for "AÑO" from 1 with count 1, "ÑO" has 3 bytes and
    // the rest "O" has 1, which leaves the 2 bytes of "Ñ".
    return text.substr(0, text.size() - rest.size());
}

std::string toUpper(std::string_view text) {
    return mapped(text, utf8proc_toupper);
}

std::string toLower(std::string_view text) {
    return mapped(text, utf8proc_tolower);
}

std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return text.starts_with(mark) ? text.substr(mark.size()) : text;
}

}  // namespace ombrila::utf8
