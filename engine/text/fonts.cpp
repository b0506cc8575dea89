/*
 * Loads each .ttf file of a folder as a font and gives it three materials, all within the
 * constructor. The lists do not change afterwards, so references into them hold as long as the
 * object.
 */
#include "engine/text/fonts.h"

#include <algorithm>
#include <stdexcept>

#include "engine/text/typeface.h"

namespace ombrila {
namespace {

constexpr float kOutlineWidth = 0.075f;
constexpr Color kOutlineColor = Color::hex(0x2B3350);
constexpr Vec2 kShadowOffset{0, -0.055f};
constexpr Color kShadowColor = Color::hex(0x141A30, 0.3f);

}  // namespace

Fonts::Fonts(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code missing;
    // With the error code, a folder that cannot be opened yields no entries instead of throwing,
    // and ends in the message below.
    for (const auto& entry : std::filesystem::directory_iterator{folder, missing}) {
        if (entry.path().extension() == ".ttf") files.push_back(entry.path());
    }
    if (files.empty()) throw std::runtime_error("There is no font in " + folder.string());
    // Directory order is unspecified; sorting makes the choice of the default font, the first,
    // repeatable.
    std::ranges::sort(files);

    for (const std::filesystem::path& file : files) {
        const std::string name = file.stem().string();
        fonts_.push_back({name, std::make_shared<Typeface>(file)});
        // In the order of TextEffect.
        materials_.push_back({.name = name + " Atlas Material"});
        materials_.push_back(
            {.name = name + " Outline", .outlineWidth = kOutlineWidth, .color = kOutlineColor});
        materials_.push_back(
            {.name = name + " Shadow Small", .shadowOffset = kShadowOffset, .color = kShadowColor});
    }
}

const TextMaterial& Fonts::material(TextEffect effect) const {
    // The first three materials belong to the first font, so the effect's number is the index.
    return materials_.at(static_cast<std::size_t>(effect));
}

}  // namespace ombrila
