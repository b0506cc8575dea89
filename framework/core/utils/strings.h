#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the standard string lacks. Safe on UTF-8.
namespace ombrila::strings {

/// Views into `text`, the empty ones too: there is always at least one.
std::vector<std::string_view> split(std::string_view text, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string_view trim(std::string_view text);

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// For identifiers and codes: letters beyond ASCII stay as they are.

std::string asciiUpper(std::string_view text);
std::string asciiLower(std::string_view text);

/// The decimal number that is the whole text, but for white space around it and a plus sign.
template <class Number>
std::optional<Number> toNumber(std::string_view text) {
    text = trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return number;
}

}  // namespace ombrila::strings
