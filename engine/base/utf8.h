#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Text as the player counts it: in code points, never in bytes. Every function accepts damaged
/// input, and reads each byte that is not UTF-8 as one replacement character.
namespace ombrila::utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';

/// Takes the first code point off a text that is not empty. Does not allocate.
char32_t takeFirst(std::string_view& text);
void append(std::string& text, char32_t codePoint);

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view codePoints);

bool isValid(std::string_view text);
std::size_t length(std::string_view text);
/// One text for each code point: "AÑO" gives "A", "Ñ" and "O".
std::vector<std::string> characters(std::string_view text);
/// Up to `count` code points from the one at `first`; empty when that is past the end.
std::string_view slice(std::string_view text, std::size_t first, std::size_t count = std::string_view::npos);

/// Letter for letter, so the length never changes.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

/// The text without the byte-order mark that some editors put before it.
std::string_view withoutByteOrderMark(std::string_view text);

}  // namespace ombrila::utf8
