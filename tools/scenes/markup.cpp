/*
 * Loads XML files and reads numbers from attributes, throwing errors that name the file or the
 * element. The readers build on each other: number takes the first of numbers, which takes the
 * first row of rows, where the parsing and checking happen.
 */
#include "tools/scenes/markup.h"

#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace scenes {

pugi::xml_document loadMarkup(const std::filesystem::path& file) {
    pugi::xml_document document;
    if (const auto result = document.load_file(file.c_str()); !result) {
        throw std::runtime_error(
            fmt::format("{}: {} at byte {}", file.string(), result.description(), result.offset));
    }
    return document;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream{std::string{text}};
    for (std::string part; std::getline(stream, part, separator);) {
        // Empty parts vanish, so a doubled or trailing separator does no harm: "1 2,,3 4," gives
        // two parts.
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

std::vector<Numbers> rows(pugi::xml_node element, const char* attribute, std::size_t least) {
    const auto fault = [&] {
        return std::runtime_error(
            fmt::format("<{}> needs rows of {} or more numbers in '{}'", element.name(), least, attribute));
    };
    std::vector<Numbers> table;
    for (const auto& line : split(element.attribute(attribute).value(), ',')) {
        std::istringstream stream{line};
        Numbers& row = table.emplace_back();
        for (double value = 0; stream >> value;) row.push_back(value);
        // Reading must have stopped at the end of the line: "10 x" stops at the x and throws,
        // while trailing spaces pass.
        if (!stream.eof() || row.size() < least) throw fault();
    }
    // A missing or empty attribute ends here, so callers can take the first row unchecked.
    if (table.empty()) throw fault();
    return table;
}

Numbers numbers(pugi::xml_node element, const char* attribute, std::size_t least) {
    return rows(element, attribute, least).front();
}

double number(pugi::xml_node element, const char* attribute) {
    return numbers(element, attribute, 1).front();
}

double number(pugi::xml_node element, const char* attribute, double fallback) {
    // The fallback is for a missing attribute alone. One that is present but empty or malformed
    // still throws.
    return element.attribute(attribute) ? number(element, attribute) : fallback;
}

}  // namespace scenes
