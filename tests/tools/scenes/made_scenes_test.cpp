/*
 * Checks the shipped zone list against the picture files beside the program. One test opens each
 * picture that a zone names and checks its size; the other walks the zones in order and checks
 * that their levels join up without a gap and that white text stays readable on their colour. Both
 * read the list afresh through shippedZones, and all paths start from the program's own folder, so
 * the working directory does not matter.
 */
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/utf8.h"

namespace ombrila {
namespace {

namespace fs = std::filesystem;

fs::path programFolder() {
    // SDL allocates this string, so it has to go back through SDL_free. The return value copies it
    // into a path before that happens.
    const std::unique_ptr<char, decltype(&SDL_free)> folder{SDL_GetBasePath(), SDL_free};
    return folder.get();
}

nlohmann::json shippedZones() {
    const auto text = readFile(programFolder() / "resources/Data/ZonesInfo.json");
    return nlohmann::json::parse(text.value()).at("zones");
}

// The contrast ratio of WCAG, with each sRGB byte made linear first. White has luminance 1, hence
// the 1.05 on top: black gives 1.05 / 0.05 = 21 and white itself gives 1.
double contrastWithWhite(double red, double green, double blue) {
    const auto linear = [](double byte) {
        const double value = byte / 255;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 1.05 / (0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue) + 0.05);
}

void expectPicture(const fs::path& file, int width, int height) {
    SCOPED_TRACE(file.string());
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture{IMG_Load(file.c_str()),
                                                                           SDL_FreeSurface};
    // A fatal failure leaves only this function, so the caller goes on to the next picture. It
    // also keeps the lines below from reading a null surface.
    ASSERT_TRUE(picture) << IMG_GetError();
    EXPECT_EQ(picture->w, width);
    EXPECT_EQ(picture->h, height);
    EXPECT_LE(fs::file_size(file), 300'000U);
}

TEST(MadeScenes, EveryPictureThatAZoneNamesLiesWhereTheGameLooksForIt) {
    const auto zones = shippedZones();
    ASSERT_EQ(zones.size(), 31U);
    for (const auto& zone : zones) {
        const std::string name = zone.at("zone");
        EXPECT_EQ(zone.at("zoneImage"), utf8::toLower(name));
        expectPicture(programFolder() / "resources/Journey" / (utf8::toLower(name) + ".jpg"), 1320, 560);

        // Levels may share a background; the set makes sure that each file is opened once per
        // zone.
        std::set<std::string> backgrounds;
        for (const auto& entry : zone.at("backgrounds"))
            backgrounds.insert(entry.at("bck").get<std::string>());
        EXPECT_GE(backgrounds.size(), 2U) << name;
        const bool builtIn = name == "TUTORIAL" || name == "FRANCE";
        // Only these two zones have their backgrounds among the resources; those of the others lie
        // in the backend's folder.
        const fs::path folder = programFolder() / (builtIn ? "resources/Backgrounds" : "backend/backgrounds");
        for (const auto& background : backgrounds) expectPicture(folder / (background + ".jpg"), 1200, 1600);
    }
}

TEST(MadeScenes, EveryLevelHasABackgroundAndAColourThatCarriesWhiteLetters) {
    int nextLevel = 1;
    for (const auto& zone : shippedZones()) {
        SCOPED_TRACE(zone.at("zone").get<std::string>());
        EXPECT_EQ(zone.at("fromID"), nextLevel);
        // A zone has one background entry for each level, repeats included. A zone that starts at
        // 11 with 20 entries must end at 30, and the next must start at 31.
        nextLevel += static_cast<int>(zone.at("backgrounds").size());
        EXPECT_EQ(zone.at("toID"), nextLevel - 1);

        // The first character, a # in the usual notation, is dropped and the rest read as
        // hexadecimal: ff8000 gives 255, 128 and 0. WCAG asks for a contrast of 3 for large text.
        const int rgb = std::stoi(zone.at("colorTop").get<std::string>().substr(1), nullptr, 16);
        EXPECT_GE(contrastWithWhite(rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff), 3.0);
    }
    EXPECT_EQ(nextLevel - 1, 1101);
}

}  // namespace
}  // namespace ombrila
