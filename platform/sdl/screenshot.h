#pragma once

#include <filesystem>

#include "engine/draw/bitmap.h"

namespace ombrila {

class Engine;

/// Pictures of the engine's scene as the window would show it. They need no display.
class Screenshots {
public:
    /// At one pixel a unit, a picture has the canvas's size.
    explicit Screenshots(float pixelsPerUnit = 1) : pixelsPerUnit_(pixelsPerUnit) {}

    Bitmap take(Engine& engine) const;
    /// Writes a PNG file. Throws std::runtime_error when it cannot.
    void save(Engine& engine, const std::filesystem::path& file) const;

private:
    float pixelsPerUnit_;
};

}  // namespace ombrila
