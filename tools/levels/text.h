#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ombrila::levels {

/// Text with one element for each letter, so that "é" takes one cell and one place on the wheel.
using Text = std::u32string;
using TextView = std::u32string_view;

/// Throws std::runtime_error when the bytes are not UTF-8.
Text decode(std::string_view utf8);
std::string encode(TextView text);

Text toLower(Text text);
Text toUpper(Text text);
Text sorted(Text letters);

/// The parts between separators: "a\tb\t" gives "a", "b" and "".
std::vector<Text> split(TextView text, char32_t separator);

}  // namespace ombrila::levels
