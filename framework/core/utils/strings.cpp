/*
 * Cuts, joins, trims and changes the case of text byte by byte. Replacing is built on splitting,
 * and both case functions on one shift. The functions that return views copy nothing, so the text
 * passed in must outlive their results.
 */
#include "framework/core/utils/strings.h"

namespace ombrila::strings {
namespace {

/// Moves the letters from `first` to `last` to the alphabet that starts at `target`.
std::string shifted(std::string_view text, char first, char last, char target) {
    std::string result{text};
    for (char& sign : result) {
        // 'c' becomes 'c' - 'a' + 'A', which is 'C'. The bytes of longer UTF-8 characters lie
        // outside both letter ranges and stay whole.
        if (sign >= first && sign <= last) sign = static_cast<char>(sign - first + target);
    }
    return result;
}

}  // namespace

std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    // An empty separator would be found at 0 forever, so the text then comes back as one part.
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos) break;
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // The rest after the last separator, even if empty: "a,b," gives "a", "b" and "".
    parts.push_back(text);
    return parts;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // The cuts are made before anything is inserted, so `to` may itself contain `from`.
    const auto parts = split(text, from);
    std::string result{parts.front()};
    for (std::size_t index = 1; index < parts.size(); ++index) result.append(to).append(parts[index]);
    return result;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string asciiUpper(std::string_view text) {
    return shifted(text, 'a', 'z', 'A');
}

std::string asciiLower(std::string_view text) {
    return shifted(text, 'A', 'Z', 'a');
}

}  // namespace ombrila::strings
