/*
 * Resolves colour words into SVG paint for one mood. A word is first read as a daylight colour,
 * then toned, then graded by the mood unless it is exempt, and written as hex. Fills with several
 * colours or a shaded side become gradients, which are stored by content while painting and
 * written out by gradients at the end.
 */
#include "tools/scenes/palette.h"

#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>

#include "tools/scenes/markup.h"

namespace scenes {
namespace {

constexpr double kShadedSideTone = -17;

/// A colour word is a base, then perhaps a tone, then perhaps an opacity: "#c84", "tint-20", "haze/.5".
std::string baseOf(const std::string& word) {
    return word.substr(0, word.find_first_of("+-/"));
}

double numberFrom(const std::string& word, std::size_t position) {
    // Parsing stops at the first character that is no number, so "tint-20" read from its sign
    // gives -20, while "haze/.5" read from the slash gives 0, which means no tone.
    return std::strtod(word.c_str() + position, nullptr);
}

std::string stop(double offset, const std::string& colour, const std::string& word) {
    const auto slash = word.find('/');
    return fmt::format(R"(<stop offset="{}" stop-color="{}" stop-opacity="{}"/>)", offset, colour,
                       slash == std::string::npos ? 1 : numberFrom(word, slash + 1));
}

}  // namespace

// A tint may build on the inherited one: "tint-20" tones the outer tint. Depth and floodlight
// replace the outer value, whereas opacity multiplies, so 0.5 inside 0.5 gives 0.25.
Lighting Palette::within(pugi::xml_node element, Lighting outer) const {
    if (const auto tint = element.attribute("tint")) outer.tint = daylight(tint.value(), outer);
    outer.depth = number(element, "depth", outer.depth);
    outer.floodlight = number(element, "floodlight", outer.floodlight);
    outer.opacity *= number(element, "opacity", 1);
    outer.luminous = element.attribute("luminous").as_bool(outer.luminous);
    return outer;
}

std::string Palette::paintOf(pugi::xml_node shape, Lighting lighting) {
    const bool glows = mood_.lamps && shape.attribute("glow");
    // A glow counts once the lamps are lit. It then replaces the fill or pen colour and escapes
    // grading, for this shape alone, since lighting is a copy.
    lighting.luminous = lighting.luminous || glows;
    const char* glow = shape.attribute("glow").value();

    // Fill and stroke opacity, because a true SVG opacity costs the renderer a whole layer for each shape.
    if (!shape.attribute("pen")) {
        return fmt::format(R"( fill="{}" fill-opacity="{}")",
                           fillOf(shape, glows ? glow : shape.attribute("fill").as_string("tint"), lighting),
                           lighting.opacity);
    }
    const auto pen = split(shape.attribute("pen").value());
    if (pen.size() != 2) throw std::runtime_error("a pen is a colour and a width");
    return fmt::format(
        R"( fill="none" stroke="{}" stroke-width="{}" stroke-opacity="{}" stroke-linecap="round")",
        graded(glows ? glow : pen[0], lighting), pen[1], lighting.opacity);
}

std::string Palette::gradients() const {
    std::string definitions;
    for (const auto& [content, id] : gradientsByContent_) {
        // Splits after the tag name to slip the id in. The space that gradient writes there, even
        // with an empty direction, is what makes this split work.
        const auto endOfTag = content.find(' ');
        definitions +=
            fmt::format(R"({} id="{}"{})", content.substr(0, endOfTag), id, content.substr(endOfTag));
    }
    return definitions;
}

Colour Palette::daylight(const std::string& word, const Lighting& lighting) const {
    const std::string base = baseOf(word);
    const auto ofMood = mood_.named(base);
    // The mood's own words come before "tint", and whatever is neither must parse as a colour.
    const Colour colour = ofMood ? *ofMood : base == "tint" ? lighting.tint : parseColour(base);
    return toned(colour, numberFrom(word, base.size()));
}

std::string Palette::graded(const std::string& word, const Lighting& lighting, double tone) const {
    const Colour colour = toned(daylight(word, lighting), tone);
    // The mood's named colours already belong to its light, so grading them again would shift
    // them. A word "tint" is graded even if the tint was taken from one of them.
    const bool exempt = lighting.luminous || mood_.named(baseOf(word));
    return hex(exempt ? colour : mood_.grade(colour, lighting.depth, lighting.floodlight));
}

std::string Palette::fillOf(pugi::xml_node shape, const char* colours, const Lighting& lighting) {
    const auto words = split(colours);
    if (words.empty()) throw std::runtime_error("a fill needs a colour");
    if (shape.attribute("shade")) {
        const double edge = number(shape, "shade");
        // Two stops at the same offset make a hard edge instead of a blend. With shade 0.72 the
        // left 72 percent keeps the first colour, and the rest gets the shaded tone; further words
        // are ignored.
        return gradient("linear", "",
                        stop(edge, graded(words[0], lighting), words[0]) +
                            stop(edge, graded(words[0], lighting, kShadedSideTone), words[0]));
    }
    if (words.size() == 1) return graded(words[0], lighting);

    std::string stops;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Spreads the stops evenly: three words land at 0, 0.5 and 1. The return for a single word
        // above keeps the divisor from being zero.
        const double offset = static_cast<double>(i) / static_cast<double>(words.size() - 1);
        stops += stop(offset, graded(words[i], lighting), words[i]);
    }
    return shape.attribute("radial").as_bool() ? gradient("radial", "", stops)
                                               : gradient("linear", R"(x2="0" y2="1")", stops);
}

std::string Palette::gradient(const char* kind, const char* direction, const std::string& stops) {
    const std::string content = fmt::format("<{0}Gradient {1}>{2}</{0}Gradient>", kind, direction, stops);
    // Equal content keeps its first id, so shapes share gradients. Entries are never removed, so
    // the size is an unused number for the next id: g0, g1 and so on.
    const auto entry =
        gradientsByContent_.try_emplace(content, fmt::format("g{}", gradientsByContent_.size()));
    return fmt::format("url(#{})", entry.first->second);
}

}  // namespace scenes
