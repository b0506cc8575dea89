#pragma once

#include <filesystem>
#include <memory>

#include "engine/base/handle.h"
#include "engine/draw/bitmap.h"
#include "engine/machine/device.h"

namespace ombrila {

class Engine;

/// The game's window, in the shape of the device's screen, and the loop that runs a game in it.
class Window {
public:
    /// Throws std::runtime_error, with one line for the player, when there is no display. Tells the
    /// device the name of its graphics. Once there is a display, `meanwhile` runs on another thread
    /// while the graphics driver loads; it has ended when this returns.
    Window(Device& device, const std::filesystem::path& resourceFolder, const Action& meanwhile = {});
    ~Window();

    /// In pixels, were the window as large as any display allows.
    PixelSize largestFrame() const;

    /// Runs frames until the game asks to quit, the window is closed, or SIGINT or SIGTERM comes,
    /// and then quits the engine.
    void run(Engine& engine);

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

}  // namespace ombrila
