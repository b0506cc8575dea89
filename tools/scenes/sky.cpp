/*
 * Writes the sky of a scene as markup in the scene's own vocabulary, from back to front: gradient,
 * stars, sun or moon, clouds. One set of dice, seeded by mood and title, serves stars and clouds
 * in that order, so the same pair gives the same sky and a different number of stars also moves
 * the clouds.
 */
#include "tools/scenes/sky.h"

#include <algorithm>

#include <fmt/core.h>
#include <glm/vec2.hpp>

#include "tools/scenes/canvas.h"
#include "tools/scenes/dice.h"
#include "tools/scenes/markup.h"

namespace scenes {
namespace {

std::string gradient(const Mood& mood, double zenith, double horizon) {
    std::string stops;
    for (const Colour& stop : mood.sky) stops += hex(stop) + ' ';
    // The first box lays the horizon's colour over the full height, so that nothing below the
    // gradient stays empty.
    return fmt::format(R"(<box of="{0} 0 {1} {2}" fill="{3}"/><box of="{0} {4} {1} {5}" fill="{6}"/>)",
                       -kSceneReach, 2 * kSceneReach, kSceneHeight, hex(mood.sky.back()), zenith,
                       horizon - zenith, stops);
}

std::string stars(int count, double horizon, Dice& dice) {
    constexpr int kSparkleEvery = 14;
    std::string markup;
    for (int i = 0; i < count; ++i) {
        const double x = dice.between(-kSceneReach, kSceneReach);
        const double y = dice.between(0, horizon);
        const double size = dice.between(1.2, 3);
        // Stars fade towards the horizon, to 15 percent of their drawn opacity when they reach it.
        const double opacity = dice.between(0.5, 1) * (1 - 0.85 * y / horizon);
        markup +=
            i % kSparkleEvery == 0
                ? fmt::format(R"(<sparkle at="{} {} {}" opacity="{}"/>)", x, y, size / 2, opacity)
                : fmt::format(R"(<oval of="{} {} {}" fill="#fff6dd" opacity="{}"/>)", x, y, size, opacity);
    }
    return markup;
}

std::string sunOrMoon(const Mood& mood, glm::dvec2 place) {
    constexpr double kPropRadius = 100;
    // The props are taken to have a radius of 100, so a sunRadius of 50 becomes a scale of 0.5.
    return fmt::format(R"(<{} at="{} {} {}"/>)", mood.moon ? "moon" : "sun", place.x, place.y,
                       mood.sunRadius / kPropRadius);
}

/// Clouds take turns on the left and the right, and get smaller and flatter towards the horizon.
std::string clouds(int count, double top, glm::dvec2 sun, Dice& dice) {
    constexpr double kHeadroom = 170, kLowest = 760;
    const glm::dvec2 roomForSun{260, 150};
    std::string markup;
    double side = dice.chance(0.5) ? 1 : -1;
    // The side changes in the loop header, so a cloud that is skipped still uses up its turn.
    for (int i = 0; i < count; ++i, side = -side) {
        // Gives each cloud its own band of height: the third of four falls between 0.5 and 0.7 of
        // the way down.
        const double low = (i + dice.between(0, 0.8)) / count;
        // Every third cloud stands farther out.
        const double x = side * (i % 3 == 2 ? dice.between(520, 760) : dice.between(190, 440));
        const double y = std::lerp(top + kHeadroom, kLowest, low);
        // Clouds too near the sun are dropped, not moved, so there may be fewer than count.
        if (std::abs(x - sun.x) < roomForSun.x && std::abs(y - sun.y) < roomForSun.y) continue;
        const double size = std::lerp(1.35, 0.75, low) * dice.between(0.8, 1.15);
        const char* shape = low > 0.7 ? "cloud-streak" : dice.chance(0.5) ? "cloud-tall" : "cloud-long";
        // A negative size mirrors the cloud, which makes the few shapes look more varied.
        markup += fmt::format(R"(<{} at="{} {} {}"/>)", shape, x, y, dice.chance(0.5) ? size : -size);
    }
    return markup;
}

}  // namespace

std::string skyMarkup(pugi::xml_node scene, const Mood& mood, double top) {
    constexpr double kSunHeadroom = 60;
    // A picture that is cut lower gets most of the zenith's colour too, or its sky would be all haze.
    constexpr double kZenithDrop = 0.7;
    Dice dice{mood.name + scene.attribute("title").value()};
    const double horizon = number(scene, "horizon", 940);
    // Keeps the whole disc inside a picture that is cut low: with top 200 and radius 50 the centre
    // lies at 310 or below.
    const glm::dvec2 sun{number(scene, "sun", 0), std::max(mood.sunY, top + kSunHeadroom + mood.sunRadius)};

    std::string markup = gradient(mood, top * kZenithDrop, horizon) + stars(mood.stars, horizon, dice);
    // Without the attribute no disc is drawn, yet the clouds still leave room around x = 0.
    if (scene.attribute("sun")) markup += sunOrMoon(mood, sun);
    if (!mood.cloudless) {
        // Keeps the density of clouds even when less sky shows: with top 235 and horizon 940 the
        // share is 0.75, and 8 clouds become 6.
        const double visibleShare = 1 - top / horizon;
        markup += clouds(static_cast<int>(number(scene, "clouds", 8) * visibleShare), top, sun, dice);
    }
    // These colours already are the mood's own, and luminous keeps the palette from grading them
    // again.
    return R"(<g luminous="true">)" + markup + "</g>";
}

}  // namespace scenes
