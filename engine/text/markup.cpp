/*
 * Turns marked-up UTF-8 into a flat list of characters, each carrying the colour and weight in
 * force where it stands. The reader tries each tag first and, if it is refused, takes the bracket
 * as an ordinary character. Colours nest on a stack, while bold is a single switch that one
 * closing tag turns off.
 */
#include "engine/text/markup.h"

#include <charconv>

#include "engine/base/utf8.h"

namespace ombrila {
namespace {

/// Of "RRGGBB" or "RRGGBBAA".
std::optional<Color> parseColor(std::string_view digits) {
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // Stops at anything that is not a hex digit. Empty and overlong input is turned away by the
    // length checks below.
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
    if (digits.size() == 6) return Color::hex(value);
    // For "11223380" the colour is 0x112233 and the opacity 128 / 255, about 0.5.
    if (digits.size() == 8) return Color::hex(value >> 8U, static_cast<float>(value & 0xFFU) / 255);
    return std::nullopt;
}

class Reader {
public:
    std::vector<MarkedCharacter> read(std::string_view text) {
        while (!text.empty()) {
            const std::size_t tagEnd = text.front() == '<' ? text.find('>') : std::string_view::npos;
            // After a refusal only the "<" is consumed, so in "<<b>" the first bracket is shown
            // and the tag behind it still works.
            if (tagEnd != std::string_view::npos && obey(text.substr(1, tagEnd - 1))) {
                text.remove_prefix(tagEnd + 1);
            } else if (const char32_t code = utf8::takeFirst(text); code != U'\r') {
                append(code == U'\t' ? U' ' : code);
            }
        }
        return std::move(characters_);
    }

private:
    bool obey(std::string_view tag) {
        constexpr std::string_view kColorTag = "color=#";
        if (tag == "b" || tag == "/b") {
            isBold_ = tag == "b";
        } else if (tag == "br") {
            append(U'\n');
        } else if (tag == "/color") {
            // A closing tag with no open colour is swallowed without effect.
            if (!colors_.empty()) colors_.pop_back();
        } else {
            const auto color =
                tag.starts_with(kColorTag) ? parseColor(tag.substr(kColorTag.size())) : std::nullopt;
            if (!color) return false;
            colors_.push_back(*color);
        }
        return true;
    }

    void append(char32_t code) {
        characters_.push_back({.code = code, .isBold = isBold_});
        if (!colors_.empty()) characters_.back().color = colors_.back();
    }

    std::vector<MarkedCharacter> characters_;
    std::vector<Color> colors_;
    bool isBold_ = false;
};

}  // namespace

std::vector<MarkedCharacter> readMarkup(std::string_view text) {
    return Reader{}.read(text);
}

}  // namespace ombrila
