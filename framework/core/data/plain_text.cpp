#include "framework/core/data/plain_text.h"

#include <nlohmann/json.hpp>

#include "framework/core/utils/strings.h"

namespace ombrila {

std::vector<std::string_view> linesOf(std::string_view text) {
    auto lines = strings::split(text, "\r\n");
    if (lines.size() < 2 || lines.front().empty()) lines = strings::split(text, "\n");
    // What is left of a line end would become part of the line's last field.
    for (std::string_view& line : lines) {
        if (line.ends_with('\r')) line.remove_suffix(1);
    }
    return lines;
}

std::string plainText(const Json& value) {
    if (value.is_null()) return {};
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace ombrila
