#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/sdl/picture_codec.h"
#include "tests/support/temp_folder.h"

namespace ombrila {

using namespace std::chrono_literals;

struct TestEngineOptions {
    Screen screen = Screen::phone();
    Platform platform = Platform::Desktop;
    SystemLanguage language = SystemLanguage::English;
    CalendarTime date = std::chrono::sys_days{std::chrono::year{2025} / 6 / 15} + 12h;
    /// Empty for a new folder that goes with the run.
    std::filesystem::path saveFolder;
    /// Empty for the game's own. The settings are the game's own in any case.
    std::filesystem::path resourceFolder;
    std::map<std::string, std::string> settings;
    AudioOutput* audioOutput = nullptr;
    std::uint64_t seed = 1;
};

/// The game's own settings with some changed.
Settings settingsWith(const std::map<std::string, std::string>& changes);

class TestDevice final : public Device {
public:
    explicit TestDevice(const TestEngineOptions& options = {});

    std::vector<std::string> openedLinks;
    /// Set to give the device a gyroscope.
    std::optional<glm::vec3> turning;

    bool enableGyroscope(float /*samplesPerSecond*/) override { return turning.has_value(); }
    glm::vec3 angularVelocity() override { return turning.value_or(glm::vec3{}); }

private:
    bool launch(const std::string& link) override;
};

/// A running engine with an empty scene, on a virtual clock. An error that the engine reports
/// fails the test, unless the test or its game sets another handler.
class TestEngine {
public:
    static constexpr Duration kFrame = 10ms;

    explicit TestEngine(const TestEngineOptions& options = {});

    Engine& engine() { return *engine_; }
    Node& panels() { return engine_->scene().panelLayer(); }

    void runFrames(int count = 1);
    void runFor(Duration time);
    /// Returns whether `isReached` came true before the limit.
    [[nodiscard]] bool runUntil(const std::function<bool()>& isReached, Duration limit = 10s);
    /// To the background, and back after that time.
    void goAway(Duration time);

    /// Presses and releases at the node's centre, whatever lies there, with a frame after each.
    void tap(const Node& node);
    /// A point of the canvas, in interface units from its centre, as the pointer wants it.
    Vec2 toWorld(Vec2 onCanvas) { return engine_->scene().canvas().toWorld() * onCanvas; }

    /// Quits and starts a new engine with an empty scene, on the same clock and save folder.
    void restart();

    VirtualClock clock;
    TestDevice device;

private:
    TempFolder ownSaveFolder_;
    SdlPictureCodec codec_;
    Machine machine_;
    std::optional<Engine> engine_;
};

}  // namespace ombrila
