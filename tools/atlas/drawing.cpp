/*
 * Reads a sprite's size, nine-slice borders and density from the text of its SVG by plain search,
 * with no XML parser. The root's start tag is cut out and normalised first, so that the lookups
 * can rely on one exact spelling of an attribute. Each value is checked as it is read, and the
 * borders are then held against the size.
 */
#include "tools/atlas/drawing.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

namespace ombrila::atlas {
namespace {

/// The start tag of the root element, with plain spaces and double quotes.
std::string rootTag(std::string_view svg) {
    const auto start = svg.find("<svg");
    if (start == std::string_view::npos) throw std::runtime_error("no <svg> element");
    std::string tag{svg.substr(start, svg.find('>', start) - start)};
    std::ranges::replace_if(
        tag, [](unsigned char c) { return std::isspace(c) != 0; }, ' ');
    std::ranges::replace(tag, '\'', '"');
    return tag;
}

template <std::size_t Count>
std::optional<std::array<double, Count>> numbersOf(const std::string& tag, const std::string& attribute) {
    // The leading space keeps width from being found inside stroke-width. It matches after a line
    // break too, because rootTag has turned that into a space.
    const std::string opening = ' ' + attribute + "=\"";
    const auto start = tag.find(opening);
    if (start == std::string::npos) return std::nullopt;

    std::istringstream text{tag.substr(start + opening.size())};
    std::array<double, Count> numbers{};
    for (double& number : numbers) text >> number;
    char closing = 0;
    // Too few numbers leave the stream failed, so reading the closing quote fails as well. Zero
    // passes here, as a border may be zero.
    if (!(text >> closing) || closing != '"' || std::ranges::min(numbers) < 0) {
        throw std::runtime_error(attribute + " must be " + std::to_string(Count) + " plain number(s)");
    }
    return numbers;
}

double numberOf(const std::string& tag, const std::string& attribute, double fallback) {
    const auto numbers = numbersOf<1>(tag, attribute);
    const double number = numbers ? numbers->front() : fallback;
    // A fallback of 0 thus makes an attribute compulsory, while the density's 1 makes it optional.
    if (number <= 0) throw std::runtime_error("the <svg> element needs a positive " + attribute);
    return number;
}

}  // namespace

Drawing describeDrawing(std::string_view svg) {
    const std::string tag = rootTag(svg);
    const Drawing drawing{
        .width = numberOf(tag, "width", 0),
        .height = numberOf(tag, "height", 0),
        .border = numbersOf<4>(tag, "data-slice").value_or(std::array<double, 4>{}),
        .density = numberOf(tag, "data-density", 1),
    };
    const auto [left, top, right, bottom] = drawing.border;
    // Borders may meet but not cross: 10 + 10 fits a width of 20.
    if (left + right > drawing.width || top + bottom > drawing.height) {
        throw std::runtime_error("the borders of data-slice overlap");
    }
    return drawing;
}

}  // namespace ombrila::atlas
