#include "platform/sdl/window.h"

#include <cstdlib>
#include <future>
#include <stdexcept>

#include "engine/base/files.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/input.h"
#include "platform/sdl/muted_stderr.h"
#include "platform/sdl/picture_codec.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/subsystem.h"
#include "platform/sdl/surface.h"

namespace ombrila {
namespace {

constexpr const char* kTitle = "Ombrila";
// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.9f;
constexpr Vec2 kSmallestRoom{400, 400};
constexpr Vec2 kUnknownDesktop{1280, 800};

using OwnedWindow = Owned<SDL_Window, SDL_DestroyWindow>;

Subsystem startVideo() {
    SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const MutedStderr quiet;
    return Subsystem{SDL_INIT_VIDEO};
}

/// SDL falls back on drivers that show nothing, and the game would then run unseen.
void requireDisplay(const Subsystem& video) {
    if (!video.isRunning()) throw std::runtime_error(std::string{"Cannot open a window: "} + SDL_GetError());
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* askedFor = std::getenv("SDL_VIDEODRIVER");
    const bool showsNothing = driver == "offscreen" || driver == "dummy" || driver == "evdev";
    if (showsNothing && (askedFor == nullptr || *askedFor == '\0')) {
        throw std::runtime_error("Cannot open a window: there is no display");
    }
}

Vec2 desktopSize() {
    SDL_Rect usable{};
    return SDL_GetDisplayUsableBounds(0, &usable) == 0 ? Vec2{usable.w, usable.h} : kUnknownDesktop;
}

/// Not before the video runs, because SDL cannot start two of its parts at once.
std::future<void> startBeside(const Subsystem& video, const Action& work) {
    requireDisplay(video);
    if (!work) return {};
    return std::async(std::launch::async, [work] {
        work();
        // SDL keeps its error text per thread, and frees it by itself only on threads that it made.
        SDL_TLSCleanup();
    });
}

OwnedWindow openWindow(Screen screen, const std::filesystem::path& icon) {
    const Vec2 shape{screen.width, screen.height};
    const glm::ivec2 size{glm::round(fitInto(desktopSize() * kShareOfDesktop, shape))};
    // Hidden until it has a renderer, for which SDL may have to make the window anew.
    OwnedWindow window{SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                        size.y,
                                        SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)};
    if (!window) throw std::runtime_error(std::string{"Cannot open a window: "} + SDL_GetError());

    const glm::ivec2 smallest{fitInto(kSmallestRoom, shape)};
    SDL_SetWindowMinimumSize(window.get(), smallest.x, smallest.y);
    Bitmap picture = SdlPictureCodec{}.decode(readFile(icon).value_or(""));
    if (!picture.isEmpty()) SDL_SetWindowIcon(window.get(), surfaceOver(picture).get());
    // Nothing is typed, and an input method would swallow keys.
    SDL_StopTextInput();
    return window;
}

}  // namespace

struct Window::Parts {
    Parts(Screen screen, const std::filesystem::path& icon, const Action& meanwhile)
        : sideWork(startBeside(video, meanwhile)), window(openWindow(screen, icon)) {}

    Subsystem video = startVideo();
    std::future<void> sideWork;
    OwnedWindow window;
    Renderer renderer{*window};
};

Window::Window(Device& device, const std::filesystem::path& resourceFolder, const Action& meanwhile)
    : parts_(std::make_unique<Parts>(device.screen, resourceFolder / "icon.png", meanwhile)) {
    if (meanwhile) parts_->sideWork.get();
    device.graphics = parts_->renderer.name();
}

Window::~Window() = default;

PixelSize Window::largestFrame() const {
    return parts_->renderer.largestOutputSize();
}

void Window::run(Engine& engine) {
    SDL_ShowWindow(parts_->window.get());
    FrameLoop{*parts_->window, parts_->renderer, engine}.run();
    parts_->renderer.forgetTextures();
}

}  // namespace ombrila
