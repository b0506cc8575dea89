#include "platform/sdl/frame_loop.h"

#include <algorithm>
#include <thread>

#include "engine/draw/graphics.h"
#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "platform/sdl/input.h"
#include "platform/sdl/renderer.h"

namespace ombrila {
namespace {

using namespace std::chrono_literals;

constexpr int kDefaultFrameRate = 60;
// SDL's own wait for an event polls a thousand times a second while no window is shown.
constexpr auto kBackgroundNap = 50ms;
// Resizing a window while its edge is being dragged would fight the player's hand.
constexpr auto kRestBeforeReshaping = 500ms;

}  // namespace

/// Where the window manager draws none, or does not say, it is 0.
FrameLoop::Frame FrameLoop::frameOf(SDL_Window& window) {
    Frame frame;
    if (SDL_GetWindowBordersSize(&window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0)
        return {};
    return frame;
}

void FrameLoop::run() {
    // The first picture takes many frames' time to make. One frame without it gets start-up's own
    // waits under way, so that the two pass together.
    engine_.runFrame();
    waitForNextFrame();
    while (!engine_.isQuitRequested()) {
        if (engine_.isPaused()) std::this_thread::sleep_for(kBackgroundNap);
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
        if (engine_.isPaused() || engine_.isQuitRequested()) continue;

        engine_.runFrame();
        draw();
        keepShape();
        if (engine_.device().frameSettings.neverSleep) SDL_DisableScreenSaver();
        waitForNextFrame();
    }
    engine_.quit();
}

void FrameLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        // SDL turns SIGINT and SIGTERM into this too.
        case SDL_QUIT: engine_.requestQuit(); break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_RENDER_DEVICE_RESET: renderer_.forgetTextures(); break;
        default:
            // A key that is let go in the background would otherwise count as held for ever.
            if (!engine_.isPaused() || event.type == SDL_KEYUP) forwardInput(event, windowSize(), engine_);
    }
}

void FrameLoop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: engine_.setPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: engine_.setPaused(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine_.setFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: engine_.setFocused(false); break;
        case SDL_WINDOWEVENT_RESIZED: resizedAt_ = WallClock::now(); break;
        default: break;
    }
    renderer_.invalidate();
}

void FrameLoop::draw() {
    const Node& canvas = engine_.scene().canvas();
    const PixelSize output = renderer_.outputSize();
    const Vec2 room{output.width, output.height};
    Vec2 size = glm::round(fitInto(room, canvas.size()));
    // Rounding must not leave a line of backdrop beside a window that has the right shape.
    if (glm::distance(size, room) <= 2) size = room;
    if (size.x < 1 || size.y < 1) return;
    renderer_.show(
        engine_.graphics().buildFrame(canvas, {static_cast<int>(size.x), static_cast<int>(size.y)}));
}

/// Until the window has its shape back, and where it cannot have it, the game has bars beside it.
void FrameLoop::keepShape() {
    if (!resizedAt_ || WallClock::now() - *resizedAt_ < kRestBeforeReshaping) return;
    resizedAt_.reset();
    if ((SDL_GetWindowFlags(&window_) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) != 0) return;

    // The side that was moved more decides, as far as the desktop has room, frame and all.
    const Vec2 size = windowSize();
    const Vec2 change = glm::abs(size / shapedSize_ - 1.f);
    const int side = change.x > change.y ? 0 : 1;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(&window_), &desktop) != 0) return;
    const Frame frame = frameOf(window_);
    Vec2 room{desktop.w - frame.left - frame.right, desktop.h - frame.top - frame.bottom};
    room[side] = std::min(room[side], size[side]);

    const Vec2 shaped = glm::round(fitInto(room, engine_.scene().canvas().size()));
    // A window manager that has refused this size once is not asked again and again.
    if (std::exchange(correctedSize_, size) == size) return;
    shapedSize_ = shaped;
    if (shaped != size) SDL_SetWindowSize(&window_, static_cast<int>(shaped.x), static_cast<int>(shaped.y));
    keepOnDesktop(desktop, frame, shaped);
}

/// A window grows from its top left corner, which may push its bottom off the desktop.
void FrameLoop::keepOnDesktop(const SDL_Rect& desktop, const Frame& frame, Vec2 size) {
    glm::ivec2 place{};
    SDL_GetWindowPosition(&window_, &place.x, &place.y);
    const glm::ivec2 first{desktop.x + frame.left, desktop.y + frame.top};
    const glm::ivec2 last{desktop.x + desktop.w - frame.right - static_cast<int>(size.x),
                          desktop.y + desktop.h - frame.bottom - static_cast<int>(size.y)};
    const glm::ivec2 kept = glm::max(glm::min(place, last), first);
    if (kept != place) SDL_SetWindowPosition(&window_, kept.x, kept.y);
}

void FrameLoop::waitForNextFrame() {
    const int wishedRate = engine_.device().frameSettings.targetFrameRate;
    const auto period = WallClock::duration{1s} / (wishedRate > 0 ? wishedRate : kDefaultFrameRate);
    // A late frame is not made up for. Where vertical sync has done the waiting, none is left to do.
    nextFrameAt_ = std::max(nextFrameAt_ + period, WallClock::now());
    std::this_thread::sleep_until(nextFrameAt_);
}

Vec2 FrameLoop::windowSize() const {
    glm::ivec2 size{1, 1};
    SDL_GetWindowSize(&window_, &size.x, &size.y);
    return size;
}

}  // namespace ombrila
