#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace scenes {

using Numbers = std::vector<double>;

/// Reads an XML file. Throws, naming the file, when it is missing or malformed.
pugi::xml_document loadMarkup(const std::filesystem::path& file);

/// The parts of `text` between separators, without the empty ones.
std::vector<std::string> split(std::string_view text, char separator = ' ');

/// An attribute of the form "1 2 3, 4 5 6". Throws when it is missing or a row has fewer than `least`
/// numbers.
std::vector<Numbers> rows(pugi::xml_node element, const char* attribute, std::size_t least);

/// An attribute that holds a single row.
Numbers numbers(pugi::xml_node element, const char* attribute, std::size_t least);

/// An attribute that holds a single number; required unless there is a fallback.
double number(pugi::xml_node element, const char* attribute);
double number(pugi::xml_node element, const char* attribute, double fallback);

}  // namespace scenes
