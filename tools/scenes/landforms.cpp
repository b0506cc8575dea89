/*
 * Builds the markup for land, water and air from an element's attributes and rolls of the dice. A
 * Crest gives the height of a wavy line at any x: a ridge is filled below it and planted along it,
 * and a curtain stands its rays on it. A peak is put together from three rolled slopes, and water
 * lays its reflection, ripples and glitter into one box. The dice move on with each roll, so
 * adding, removing or reordering rolls changes whatever is drawn later with the same dice.
 */
#include "tools/scenes/landforms.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>
#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include "tools/scenes/canvas.h"
#include "tools/scenes/markup.h"
#include "tools/scenes/patterns.h"

namespace scenes {
namespace {

using Point = glm::dvec2;
constexpr double kFullTurn = 2 * std::numbers::pi;

/// The top line of a ridge: two waves, on a slope, lifted at the sides.
class Crest {
public:
    // Takes exactly one roll, for the phase. The height y has to be given, while the other
    // attributes have defaults.
    Crest(pugi::xml_node element, Dice& dice)
        : level_{number(element, "y")},
          swell_{number(element, "swell", 20)},
          wave_{number(element, "wave", 900)},
          tilt_{number(element, "tilt", 0)},
          bowl_{number(element, "bowl", 0)},
          phase_{dice.between(0, kFullTurn)} {}

    double y(double x) const {
        constexpr double kEdge = 600;
        const double angle = kFullTurn * x / wave_;
        // The second wave runs 2.3 times as fast, not a whole number of times, so the sum does not
        // repeat with each wavelength. Together they stay within 1.35 times the swell.
        const double waves = std::sin(angle + phase_) + 0.35 * std::sin(2.3 * angle + 3 * phase_);
        // This is 0 in the middle and 0.78 at x = 600, nearing 1 beyond. It is subtracted, so a
        // positive bowl lifts both sides and leaves the middle where it is.
        const double sides = 1 - std::exp(-1.5 * x * x / (kEdge * kEdge));
        return level_ + swell_ * waves + tilt_ * x / kEdge - bowl_ * sides;
    }

private:
    double level_, swell_, wave_, tilt_, bowl_, phase_;
};

std::string growAlong(const Crest& crest, pugi::xml_node grow, Dice& dice) {
    const Numbers size = numbers(grow, "size", 2);
    const double gap = number(grow, "gap");
    // With a gap of 0 or less the loop below would never reach the right end.
    if (gap <= 0) throw std::runtime_error("<grow> needs a gap above 0");
    const double sink = number(grow, "sink", 0);
    std::vector<Planting> plants;
    // The distance varies from half to one and a half gaps: 20 to 60 for a gap of 40.
    for (double x = -kSceneReach; x < kSceneReach; x += gap * dice.between(0.5, 1.5)) {
        // At least 4 below the line, so that a foot does not hover above the ground; sink allows
        // for more.
        const double y = crest.y(x) + 4 + dice.between(0, sink);
        plants.push_back({x, y, dice.between(size[0], size[1])});
    }
    return plant(grow, plants, dice);
}

/// A line that sags and wanders on its way down from a summit.
std::vector<Point> slope(Point top, Point foot, double roughness, Dice& dice) {
    constexpr int kSteps = 7;
    std::vector<Point> points;
    // Gives six points in between and then the foot, which is not shifted, so that the base stays
    // where it was asked for. The summit is left out, and callers write it themselves.
    for (int i = 1; i < kSteps; ++i) {
        const double along = static_cast<double>(i) / kSteps;
        // The way out lags behind the way down, which makes the sag: at step 3 of 7 the line is
        // 43% down but only 39% out.
        Point point = glm::mix(top, foot, Point{std::pow(along, 1.12), along});
        // Steps swing to the left and right in turn. The root keeps the swing small near the
        // summit, 0.38 of the full one at the first step, so that the tip stays sharp.
        point.x += (i % 2 == 0 ? 1 : -1) * roughness * dice.between(0.2, 1) * std::sqrt(along);
        points.push_back(point);
    }
    points.push_back(foot);
    return points;
}

std::string linesThrough(const std::vector<Point>& points) {
    std::string path;
    for (const Point& point : points) path += fmt::format("L{:.1f} {:.1f}", point.x, point.y);
    return path;
}

std::string snowCap(Point top, double halfWidth, double reach, Dice& dice) {
    std::vector<Point> edge;
    double side = 1;
    // The lower edge jumps to either side of the reach, by 5 to 25% of it. The shape is a block as
    // wide as the mountain's foot, with a straight top at summit height, and does not follow the
    // slopes itself.
    for (double x = -halfWidth; x < halfWidth; x += reach * dice.between(0.14, 0.3), side = -side) {
        edge.push_back(top + Point{x, reach * (1 + side * dice.between(0.05, 0.25))});
    }
    return fmt::format(R"(<path d="M{} {}{}V{}z" fill="#eef3fa"/>)", top.x - halfWidth, top.y,
                       linesThrough(edge), top.y);
}

std::string mountain(const Numbers& shape, pugi::xml_node element, Dice& dice) {
    const Point top{shape[0], shape[1]};
    const double halfWidth = shape[2];
    const double base = number(element, "base");
    // Roughness is a share of the half width, so that small and large mountains look equally
    // rugged: 0.06 of 300 is 18.
    const double roughness = halfWidth * number(element, "rough", 0.06);
    auto left = slope(top, {top.x - halfWidth, base}, roughness, dice);
    // A slope runs from the summit down, but the outline begins at the left foot. After the turn
    // the front of this list is that foot, where the path starts.
    std::ranges::reverse(left);
    const auto right = slope(top, {top.x + halfWidth, base}, roughness, dice);
    // The edge between light and shade, ending a little to the right of the middle. The shadow
    // covers what lies to its right.
    const auto spine = slope(top, {top.x + halfWidth * 0.2, base}, halfWidth * 0.14, dice);

    // Snow is a share of the height: 0.3 on a mountain 500 high reaches 150 down. At 0 the cap is
    // skipped along with its rolls.
    const double snowReach = number(element, "snow", 0) * (base - top.y);
    const std::string snow = snowReach > 0 ? snowCap(top, halfWidth, snowReach, dice) : "";
    const std::string shadow = fmt::format(R"(<path d="M{} {}{}H{}V{}z" fill="#23306e" opacity=".22"/>)",
                                           top.x, top.y, linesThrough(spine), top.x + halfWidth, top.y);
    return fmt::format(R"(<path d="M{} {}{}L{} {}{}z" fill="{}">{}{}</path>)", left.front().x, base,
                       linesThrough(left), top.x, top.y, linesThrough(right),
                       element.attribute("fill").value(), snow, shadow);
}

std::string ripples(double top, Dice& dice) {
    constexpr int kCount = 70;
    std::string strokes;
    for (int i = 0; i < kCount; ++i) {
        // Runs from 0.01 at the far edge to 1 at the bottom of the scene. Squaring crowds the
        // strokes far off: half of them fall within the first 30% of the water.
        const double near = std::pow(dice.between(0.1, 1), 2);
        const double x = dice.between(-kSceneReach, kSceneReach);
        // Nearer strokes are up to three times as long, and their pen grows from about 2.5 to 7.5.
        strokes += fmt::format(R"(<path d="M{:.0f} {:.0f}h{:.0f}" pen="cloud {:.1f}" opacity=".22"/>)", x,
                               std::lerp(top, kSceneHeight, near), dice.between(30, 80) * (1 + 2 * near),
                               2.5 + 5 * near);
    }
    return strokes;
}

std::string glitter(double sunX, double top, Dice& dice) {
    constexpr int kCount = 11;
    std::string strokes;
    for (int i = 0; i < kCount; ++i) {
        const double length = dice.between(50, 130) + 5 * i;
        const double x = sunX - length / 2 + dice.between(-22, 22);
        // The rows spread out as they come nearer, at 8, 20 and 34 below the waterline and 218 for
        // the last, while they grow thicker and fade from 0.5 to 0.1.
        strokes += fmt::format(R"(<path d="M{:.0f} {}h{:.0f}" pen="sun {}" opacity="{:.2f}"/>)", x,
                               top + 8 + i * (11 + i), length, 4 + 0.4 * i, 0.5 - 0.04 * i);
    }
    return strokes;
}

}  // namespace

std::string ridge(pugi::xml_node element, Dice& dice) {
    constexpr double kStep = 10;
    const Crest crest{element, dice};
    std::vector<Point> outline;
    for (double x = -kSceneReach; x <= kSceneReach; x += kStep) outline.emplace_back(x, crest.y(x));
    // The path is left open so that it serves twice: closed along the bottom for the fill, and as
    // it is for the rim. It starts at the lower left corner, so the rim also runs up the left end,
    // at x = -1000.
    const std::string top = fmt::format("M{} {}{}", -kSceneReach, kSceneHeight, linesThrough(outline));

    std::string markup =
        fmt::format(R"(<path d="{}V{}z" fill="{}"/>)", top, kSceneHeight, element.attribute("fill").value());
    if (const auto rim = element.attribute("rim")) {
        markup += fmt::format(R"(<path d="{}" pen="{}"/>)", top, rim.value());
    }
    // Plants use the same crest as the outline, so they stand on the line just drawn, and come
    // after the fill so as not to be hidden by it.
    for (const pugi::xml_node grow : element.children("grow")) markup += growAlong(crest, grow, dice);
    return markup;
}

std::string peak(pugi::xml_node element, Dice& dice) {
    std::string markup;
    // One mountain for each row of summit x, summit y and half width. Later rows are drawn over
    // earlier ones.
    for (const Numbers& shape : rows(element, "of", 3)) markup += mountain(shape, element, dice);
    return markup;
}

std::string water(pugi::xml_node element, Dice& dice) {
    const double top = number(element, "y");
    std::string surface =
        fmt::format(R"(<box of="{0} {1} {2} {3}" fill="haze/.6 sky/.5 sky/.2" when="dark"/>)"
                    R"(<box of="{0} {1} {2} 260" fill="haze/.5 haze/0"/>)",
                    -kSceneReach, top, 2 * kSceneReach, kSceneHeight - top);
    if (const auto shore = element.attribute("reflect")) {
        constexpr double kSquash = 0.8;
        // Maps y to 1.8 * top - 0.8 * y, a flattened mirror image. The waterline stays in place,
        // and a point 100 above it lands 80 below.
        surface += fmt::format(R"~(<use href="#{}" transform="matrix(1 0 0 {} 0 {})" opacity=".3"/>)~",
                               shore.value(), -kSquash, top * (1 + kSquash));
    }
    surface += ripples(top, dice);
    // A document without a scene element is fine here: pugixml then gives an empty node, whose
    // attribute tests false, and the glitter is left out.
    if (const auto scene = element.root().child("scene"); scene.attribute("sun")) {
        surface += glitter(number(scene, "sun"), top, dice);
    }
    return fmt::format(R"(<box of="{} {} {} {}" fill="{}">{}</box>)", -kSceneReach, top, 2 * kSceneReach,
                       kSceneHeight - top, element.attribute("fill").value(), surface);
}

std::string curtain(pugi::xml_node element, Dice& dice) {
    // Rays are three times as wide as their distance, so about three overlap at any place and
    // their faint opacities build up.
    constexpr double kRayGap = 7, kRayWidth = 21;
    const Crest hem{element, dice};
    const double height = number(element, "height");
    std::string rays;
    for (double x = -kSceneReach; x < kSceneReach; x += kRayGap) {
        // Each ray stands on the hem and reaches upwards: a height of 300 gives lengths from 165
        // to 330.
        const double length = height * dice.between(0.55, 1.1);
        rays +=
            fmt::format(R"(<box of="{} {:.1f} {} {:.1f}" fill="{}" opacity="{:.2f}"/>)", x, hem.y(x) - length,
                        kRayWidth, length, element.attribute("fill").value(), dice.between(0.14, 0.3));
    }
    return rays;
}

// The given y is the lower edge, so y = 900 with the default height covers 700 to 900. No roll is
// taken, so mist leaves the dice as they were for what follows.
std::string mist(pugi::xml_node element, Dice& /*dice*/) {
    const double height = number(element, "height", 200);
    return fmt::format(R"(<box of="{} {} {} {}" fill="haze/0 haze/{}"/>)", -kSceneReach,
                       number(element, "y") - height, 2 * kSceneReach, height,
                       number(element, "density", 0.7));
}

}  // namespace scenes
