#pragma once

#include <filesystem>
#include <string>

namespace scenes {

/// Every zone has this many backgrounds, one for each of its moods.
constexpr int kMoodsPerZone = 3;

/// The name by which the game asks for a background: "1-forest" for mood 0 of "forest".
std::string backgroundName(const std::string& zone, int mood);

/// Paints the backgrounds and the journey picture of `zone` from the drawings under `content`.
void paintZone(const std::filesystem::path& content, const std::string& zone,
               const std::filesystem::path& backgroundFolder, const std::filesystem::path& journeyFolder);

}  // namespace scenes
