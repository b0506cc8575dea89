#pragma once

#include <filesystem>
#include <string>

namespace scenes {

/// A picture's size in pixels, and the band of the scene that it shows, centred on x = 0.
struct Framing {
    int width, height;
    double sceneTop, sceneHeight;
};

/// Renders an SVG document in scene units into a baseline JPEG file, at the best quality that keeps the
/// file small enough for a quick download.
void photograph(const std::string& svg, const Framing& framing, const std::filesystem::path& file);

}  // namespace scenes
