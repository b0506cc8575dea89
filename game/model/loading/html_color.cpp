/*
 * Turns a colour written as hex digits after '#' or as a name into a Color, and gives nothing for
 * any other text. Both ways end in Color::hex, one with an alpha and one without.
 */
#include "game/model/loading/html_color.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "framework/core/utils/strings.h"

namespace ombrila {
namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

constexpr auto kNamedColors = std::to_array<NamedColor>({
    {"aqua", 0x00FFFF},    {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},    {"darkblue", 0x00008B}, {"fuchsia", 0xFF00FF},   {"gray", 0x808080},
    {"green", 0x008000},   {"grey", 0x808080},     {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xFFA500},  {"purple", 0x800080},   {"red", 0xFF0000},       {"silver", 0xC0C0C0},
    {"teal", 0x008080},    {"white", 0xFFFFFF},    {"yellow", 0xFFFF00},
});

// Brings the accepted lengths to eight digits, RRGGBBAA: "f80" doubles to "ff8800", then gets the
// opaque "ff". Other lengths, such as five or seven, are refused.
std::optional<Color> parseDigits(std::string_view written) {
    const bool isShort = written.size() <= 4;
    std::string digits;
    for (const char digit : written) digits.append(isShort ? 2 : 1, digit);
    if (digits.size() == 6) digits += "ff";
    if (digits.size() != 8) return std::nullopt;

    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is no hex digit, so an end short of the eighth
    // digit means a bad one.
    if (std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    // 0xFF8800FF splits into 0xFF8800 and an alpha of 255 / 255 = 1.
    return Color::hex(rgba >> 8U, static_cast<float>(rgba & 0xFFU) / 255);
}

}  // namespace

std::optional<Color> parseHtmlColor(std::string_view text) {
    if (text.starts_with('#')) return parseDigits(text.substr(1));
    const std::string name = strings::asciiLower(text);
    const auto* found = std::ranges::find(kNamedColors, name, &NamedColor::name);
    if (found == kNamedColors.end()) return std::nullopt;
    return Color::hex(found->rgb);
}

}  // namespace ombrila
