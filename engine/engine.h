#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/base/random.h"
#include "engine/input/keyboard.h"
#include "engine/machine/clock.h"
#include "engine/machine/device.h"
#include "engine/machine/preferences.h"
#include "engine/machine/settings.h"
#include "engine/machine/worker.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace ombrila {

class Audio;
class AudioOutput;
class Graphics;
class PictureCodec;
class Pointer;
class Tweens;

/// Everything of the machine that the engine is handed. The references outlive the engine.
struct Machine {
    Clock& clock;
    Device& device;
    PictureCodec& pictureCodec;
    /// None where nothing can be heard.
    AudioOutput* audioOutput = nullptr;
    std::filesystem::path resourceFolder;
    std::filesystem::path saveFolder;
    Settings settings;
    std::uint64_t seed = 0;
};

/// Time as the current frame sees it, in seconds.
struct FrameTime {
    /// 1 runs the game's time and 0 stops it, from the next frame on.
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    /// The sum of all `delta`.
    double elapsed = 0;
};

/// One run of the game: the scene and all that moves it. There is one at a time, and apart from
/// the clock, the workers, the folders and the settings it belongs to the main thread.
class Engine {
public:
    explicit Engine(Machine machine);
    /// Quits, if that is still to do, and destroys the scene.
    ~Engine();

    static Engine* current();
    static const char* applicationVersion();

    Clock& clock() const { return machine_.clock; }
    Device& device() const { return machine_.device; }
    const Settings& settings() const { return machine_.settings; }
    const std::filesystem::path& resourceFolder() const { return machine_.resourceFolder; }
    const std::filesystem::path& saveFolder() const { return machine_.saveFolder; }

    FrameTime& time() { return time_; }
    Random& random() { return random_; }
    Workers& workers() { return workers_; }
    Preferences& preferences() { return preferences_; }
    Keyboard& keyboard() { return keyboard_; }
    Templates& templates() { return templates_; }
    Graphics& graphics() { return *graphics_; }
    Audio& audio() { return *audio_; }
    Tweens& tweens() { return *tweens_; }
    Scene& scene() { return scene_; }
    Pointer& pointer() { return *pointer_; }

    /// Moves everything on by the time that the clock has moved since the last frame.
    void runFrame();

    /// Going to the background, where the back end runs no frames, and coming back.
    void setPaused(bool isPaused);
    bool isPaused() const { return isPaused_; }
    void setFocused(bool hasFocus);

    /// Asks the back end to end the run after this frame.
    void requestQuit() { isQuitRequested_ = true; }
    bool isQuitRequested() const { return isQuitRequested_; }
    /// Tells the components, saves the preferences and joins the workers. Only the first call acts.
    void quit();

private:
    /// Makes the engine current before its members are made, and until they are gone.
    struct Presence {
        explicit Presence(Engine& engine);
        ~Presence();
    };

    Presence presence_{*this};
    Machine machine_;
    FrameTime time_;
    Duration lastFrameAt_;
    Random random_;
    Workers workers_;
    Preferences preferences_;
    Keyboard keyboard_;
    Templates templates_;
    std::unique_ptr<Graphics> graphics_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Tweens> tweens_;
    Scene scene_;
    std::unique_ptr<Pointer> pointer_;
    bool isPaused_ = false;
    bool hasFocus_ = true;
    bool isQuitRequested_ = false;
    bool hasQuit_ = false;
};

/// The running engine; there must be one.
inline Engine& engine() {
    return *Engine::current();
}

}  // namespace ombrila
