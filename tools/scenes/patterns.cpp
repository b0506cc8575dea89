/*
 * Generates markup for groups of similar things: props scattered over an area, planted rows that
 * meet at a vanishing point, and a row of buildings. Each recipe reads its settings from the
 * element and draws its variety from the given dice. The number and order of draws therefore
 * decide the result, and an added or moved draw changes everything drawn after it. The markup uses
 * the scene's own elements and colour words, not finished SVG.
 */
#include "tools/scenes/patterns.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "tools/scenes/canvas.h"
#include "tools/scenes/markup.h"

namespace scenes {
namespace {

std::vector<std::string> choices(pugi::xml_node element, const char* attribute) {
    auto words = split(element.attribute(attribute).value());
    if (words.empty()) throw std::runtime_error(fmt::format("<{}> needs '{}'", element.name(), attribute));
    return words;
}

const std::string& anyOf(const std::vector<std::string>& words, Dice& dice) {
    const auto index = static_cast<std::size_t>(dice.between(0, static_cast<double>(words.size())));
    // The remainder brings an index equal to the size back to the first word.
    return words[index % words.size()];
}

std::string windows(double left, double top, double width, double base, Dice& dice) {
    constexpr double kAcross = 13, kDown = 19;
    const int columns = static_cast<int>((width - 8) / kAcross);
    // Centres the panes, which are 6 wide with gaps of 7; the gap after the last column does not
    // count. A width of 60 gives 4 columns and a margin of (60 - 52 + 7) / 2 = 7.5.
    const double margin = (width - columns * kAcross + 7) / 2;
    std::string panes;
    for (double y = top + 12; y < base - kDown; y += kDown) {
        for (int column = 0; column < columns; ++column) {
            if (dice.chance(0.6))
                panes += fmt::format("M{:.0f} {:.0f}h6v9h-6z", left + margin + column * kAcross, y);
        }
    }
    // The tint is that of the enclosing building, and the glow replaces it when the mood has
    // lamps.
    return fmt::format(R"(<path d="{}" fill="tint+35" glow="#ffd680" opacity=".75"/>)", panes);
}

}  // namespace

std::string plant(pugi::xml_node element, std::vector<Planting> places, Dice& dice) {
    const auto props = choices(element, "prop");
    const auto tints = split(element.attribute("tints").value());
    const double clearing = number(element, "clear", 0);
    // A smaller y is farther away and must be painted first. The stable sort keeps places with
    // equal y in their given order.
    std::ranges::stable_sort(places, {}, &Planting::y);

    std::string markup;
    for (const Planting& place : places) {
        // A place in the clearing is skipped before any draw, so changing the clearing also
        // changes the props and tints chosen after it.
        if (std::abs(place.x) < clearing) continue;
        const std::string& prop = anyOf(props, dice);
        const std::string tint = tints.empty() ? "" : fmt::format(R"( tint="{}")", anyOf(tints, dice));
        markup +=
            fmt::format(R"(<{} at="{:.1f} {:.1f} {:.3f}"{}/>)", prop, place.x, place.y, place.size, tint);
    }
    return markup;
}

std::string scatter(pugi::xml_node element, Dice& dice) {
    const Numbers area = numbers(element, "area", 4);
    const Numbers size = numbers(element, "size", 2);
    std::vector<Planting> places(element.attribute("count").as_uint());
    for (Planting& place : places) {
        // One draw sets both height and size, so that things lower in the area are larger. With
        // sizes 0.4 and 1, a draw of 0.5 gives 0.7, varied to between 0.56 and 0.84.
        const double near = dice.between(0, 1);
        place = {area[0] + dice.between(0, area[2]), area[1] + near * area[3],
                 std::lerp(size[0], size[1], near) * dice.between(0.8, 1.2)};
    }
    return plant(element, places, dice);
}

std::string furrows(pugi::xml_node element, Dice& dice) {
    const Numbers vanishing = numbers(element, "towards", 2);
    const double top = number(element, "y");
    const double width = number(element, "width");
    // Nearness is 0 at the vanishing point and 1 at the bottom of the scene; this is its value at
    // the field's upper edge.
    const double farthest = (top - vanishing[1]) / (kSceneHeight - vanishing[1]);
    // Zero here would divide by zero below, and the planting loop, which grows its value by
    // multiplying, would never end.
    if (farthest <= 0 || width <= 0)
        throw std::runtime_error("<furrows> need a width, and a point above them");
    const auto colours = choices(element, "fill");
    // Beds are narrowest at the far edge, so that is where the number needed to reach the sides is
    // counted.
    const int rowsEachSide = static_cast<int>(kSceneReach / (width * farthest)) + 1;
    constexpr double kHalfBed = 0.39;

    std::string beds, plants;
    for (int row = -rowsEachSide; row <= rowsEachSide; ++row) {
        // Adding rowsEachSide makes the index start at 0 although rows start below it.
        const std::string& colour = colours[static_cast<std::size_t>(row + rowsEachSide) % colours.size()];
        const auto x = [&](double across, double near) {
            // Distances from the vanishing point shrink with nearness: with width 100, the middle
            // of row 2 lies 200 away at nearness 1 and 100 away at 0.5.
            return vanishing[0] + (row + across) * width * near;
        };
        beds += fmt::format(R"(<path d="M{:.1f} {}H{:.1f}L{:.1f} {}H{:.1f}z" fill="{} {}-35"/>)",
                            x(-kHalfBed, farthest), top, x(kHalfBed, farthest), x(kHalfBed, 1), kSceneHeight,
                            x(-kHalfBed, 1), colour, colour);
        if (!element.attribute("prop")) continue;
        const int abreast = element.attribute("abreast").as_int(1);
        // Growing by a factor spaces the plants wider as they come closer. The loop runs a little
        // past 1, so some plants stand below the bottom edge.
        for (double near = farthest * 1.1; near < 1.1; near *= 1.075) {
            for (int i = 0; i < abreast; ++i) {
                // Spreads the plants evenly over the bed and then jitters them: two abreast stand
                // at -0.195 and 0.195, a single one at 0.
                const double across = ((i + 0.5) / abreast - 0.5) * 2 * kHalfBed + dice.between(-0.05, 0.05);
                if (std::abs(x(across, near)) > kSceneReach) continue;
                plants += fmt::format(R"(<{} at="{:.1f} {:.1f} {:.2f}" tint="{}"/>)",
                                      element.attribute("prop").value(), x(across, near),
                                      std::lerp(vanishing[1], kSceneHeight, near * dice.between(0.98, 1.02)),
                                      near * number(element, "size", 1), colour);
            }
        }
    }
    // All beds go before all plants, so that no bed covers the plants of its neighbour.
    return beds + plants;
}

std::string skyline(pugi::xml_node element, Dice& dice) {
    const double base = number(element, "y");
    const Numbers heights = numbers(element, "height", 2);
    const auto colours = choices(element, "fill");
    std::string markup;
    for (double left = -kSceneReach; left < kSceneReach;) {
        const double width = dice.between(44, 86);
        const double top = base - dice.between(heights[0], heights[1]);
        const double inset = width * dice.between(0.15, 0.3);
        // Without a crown the second box has no height and adds nothing visible.
        const double crown = dice.chance(0.6) ? dice.between(8, 26) : 0;
        markup += fmt::format(R"(<g tint="{}"><box of="{} {} {} {}, {} {} {} {}" fill="tint" shade=".72"/>)",
                              anyOf(colours, dice), left, top, width, base - top, left + inset, top - crown,
                              width - 2 * inset, crown);
        markup += windows(left, top, width, base, dice) + "</g>";
        // Neighbours overlap by up to 6 or leave a gap of up to 8.
        left += width + dice.between(-6, 8);
    }
    return markup;
}

}  // namespace scenes
