#include "engine/text/markup.h"

#include <charconv>

#include <utf8proc.h>

namespace ombrila {
namespace {

/// Of "RRGGBB" or "RRGGBBAA".
std::optional<Color> parseColor(std::string_view digits) {
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
    if (digits.size() == 6) return Color::hex(value);
    if (digits.size() == 8) return Color::hex(value >> 8U, static_cast<float>(value & 0xFFU) / 255);
    return std::nullopt;
}

class Reader {
public:
    std::vector<MarkedCharacter> read(std::string_view text) {
        while (!text.empty()) {
            const std::size_t tagEnd = text.front() == '<' ? text.find('>') : std::string_view::npos;
            const bool isTag = tagEnd != std::string_view::npos && obey(text.substr(1, tagEnd - 1));
            text.remove_prefix(isTag ? tagEnd + 1 : readCharacter(text));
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
            if (!colors_.empty()) colors_.pop_back();
        } else {
            const auto color =
                tag.starts_with(kColorTag) ? parseColor(tag.substr(kColorTag.size())) : std::nullopt;
            if (!color) return false;
            colors_.push_back(*color);
        }
        return true;
    }

    std::size_t readCharacter(std::string_view text) {
        utf8proc_int32_t code = 0;
        const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
        const utf8proc_ssize_t length = utf8proc_iterate(bytes, std::ssize(text), &code);
        if (length <= 0) {
            append(U'?');
            return 1;
        }
        if (code != '\r') append(code == '\t' ? U' ' : static_cast<char32_t>(code));
        return static_cast<std::size_t>(length);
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
