#pragma once

#include <filesystem>

#include "engine/draw/bitmap.h"

namespace ombrila::bench {

struct Launch {
    /// From the start of the process until the menu, or the bare window's first frame, is on show.
    double milliseconds = 0;
    double peakMegabytes = 0;
    double percentWhenMinimised = 0;
    PixelSize window;
};

struct Launches {
    Launch game;
    Launch bare;
};

/// Starts the game on a returning player's save and a bare window of its size, several times in
/// turn, and gives the medians. Throws std::runtime_error when either fails.
Launches measureLaunches(const std::filesystem::path& saveFolder);

}  // namespace ombrila::bench
