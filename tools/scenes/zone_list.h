#pragma once

#include <filesystem>

namespace scenes {

/// Writes the game's zone list from the itinerary under `content`. The game looks a background up by the
/// level's place in its zone, so the list spells out one for every level.
void writeZoneList(const std::filesystem::path& content, const std::filesystem::path& file);

}  // namespace scenes
