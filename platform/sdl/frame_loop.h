#pragma once

#include <chrono>
#include <optional>

#include <SDL.h>

#include "engine/base/geometry.h"

namespace ombrila {

class Engine;
class Renderer;

/// Runs an engine in a window: events in, frames out, at the device's frame rate.
class FrameLoop {
public:
    FrameLoop(SDL_Window& window, Renderer& renderer, Engine& engine)
        : window_(window), renderer_(renderer), engine_(engine) {}

    /// Returns when a quit was asked for, after quitting the engine.
    void run();

private:
    using WallClock = std::chrono::steady_clock;
    /// What the window manager draws around the window, in pixels.
    struct Frame {
        int top = 0;
        int left = 0;
        int bottom = 0;
        int right = 0;
    };

    static Frame frameOf(SDL_Window& window);

    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void draw();
    void keepShape();
    void keepOnDesktop(const SDL_Rect& desktop, const Frame& frame, Vec2 size);
    void waitForNextFrame();
    Vec2 windowSize() const;

    SDL_Window& window_;
    Renderer& renderer_;
    Engine& engine_;
    WallClock::time_point nextFrameAt_ = WallClock::now();
    std::optional<WallClock::time_point> resizedAt_;
    /// The size at which the window last had the screen's shape.
    Vec2 shapedSize_ = windowSize();
    /// The size from which it was last asked to go back to that shape.
    Vec2 correctedSize_{0, 0};
};

}  // namespace ombrila
