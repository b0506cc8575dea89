/*
 * Translates shape elements into SVG path data and placement attributes into transform strings.
 * Number rows come from attributes, and several rows in one shape join into a single path.
 * Placements start from one empty transform and are multiplied by each attribute in turn, from the
 * outermost to the innermost.
 */
#include "tools/scenes/shapes.h"

#include <cmath>
#include <string_view>

#include <fmt/core.h>

#include "tools/scenes/markup.h"

namespace scenes {
namespace {

double valueOr(const Numbers& row, std::size_t index, double fallback) {
    return index < row.size() ? row[index] : fallback;
}

// A row is left, top, width and height: "10 20 30 40" gives M10 20h30v40h-30z.
std::string box(const Numbers& row) {
    return fmt::format("M{} {}h{}v{}h{}z", row[0], row[1], row[2], row[3], -row[2]);
}

// Two half arcs, because SVG drops an arc that ends where it starts. Without a fourth number the
// oval is a circle: "50 50 20" starts at 30 50, goes 40 right and comes back.
std::string oval(const Numbers& row) {
    return fmt::format("M{0} {1}a{2} {3} 0 0 1 {4} 0a{2} {3} 0 0 1 {5} 0z", row[0] - row[2], row[1], row[2],
                       valueOr(row, 3, row[2]), 2 * row[2], -2 * row[2]);
}

/// A doorway with a round top, given by the middle of its sill, its width and its height.
std::string arch(const Numbers& row) {
    // For "100 200 40 70" the radius is 20, so the wall rises 50 from 80 200 and the arc adds 20
    // to reach the height of 70.
    const double radius = row[2] / 2;
    return fmt::format("M{0} {1}v{2}a{3} {3} 0 0 1 {4} 0V{1}z", row[0] - radius, row[1], radius - row[3],
                       radius, row[2]);
}

std::string joined(pugi::xml_node element, std::size_t least, std::string (*shape)(const Numbers&)) {
    std::string path;
    // One path for all rows means that they share one gradient and one clip.
    for (const Numbers& row : rows(element, "of", least)) path += shape(row);
    return path;
}

/// Every transform of `outer` around every one of `inner`.
std::vector<std::string> combined(const std::vector<std::string>& outer,
                                  const std::vector<std::string>& inner) {
    std::vector<std::string> all;
    for (const auto& first : outer) {
        for (const auto& second : inner) all.push_back(first + second);
    }
    return all;
}

std::vector<std::string> positions(pugi::xml_node element) {
    std::vector<std::string> transforms;
    for (const Numbers& row : rows(element, "at", 2)) {
        const double size = valueOr(row, 2, 1);
        // A negative size mirrors the thing sideways, and the absolute value keeps it upright. The
        // trailing space lets transforms be strung together.
        transforms.push_back(fmt::format("translate({} {}) rotate({}) scale({} {}) ", row[0], row[1],
                                         valueOr(row, 3, 0), size, std::abs(size)));
    }
    return transforms;
}

std::vector<std::string> repetitions(const Numbers& row) {
    std::vector<std::string> transforms;
    // The first copy stays in place: "3 20 0" puts copies at 0, 20 and 40. A count of 0 leaves no
    // copies, and the element disappears.
    for (int i = 0; i < row[0]; ++i) {
        transforms.push_back(
            fmt::format("translate({} {}) rotate({}) ", i * row[1], i * row[2], i * valueOr(row, 3, 0)));
    }
    return transforms;
}

}  // namespace

std::optional<std::string> outlineOf(pugi::xml_node element) {
    const std::string_view name = element.name();
    if (name == "path") return element.attribute("d").value();
    if (name == "box") return joined(element, 4, box);
    if (name == "oval") return joined(element, 3, oval);
    if (name == "arch") return joined(element, 4, arch);
    return std::nullopt;
}

std::vector<std::string> placementsOf(pugi::xml_node element) {
    // The empty transform stands for the element itself, so an element without placement
    // attributes still gets one copy.
    std::vector<std::string> transforms{""};
    // Being outermost, the mirror reflects the positions and repetitions too, about x = 0 of the
    // parent.
    if (element.attribute("mirror").as_bool()) transforms.emplace_back("scale(-1 1) ");
    if (element.attribute("at")) transforms = combined(transforms, positions(element));
    if (element.attribute("repeat")) {
        // Each row repeats the result of those before it, so "3 20 0, 2 0 50" makes a grid of six.
        for (const Numbers& row : rows(element, "repeat", 3))
            transforms = combined(transforms, repetitions(row));
    }
    return combined(transforms, {element.attribute("transform").value()});
}

}  // namespace scenes
