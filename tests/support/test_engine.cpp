/*
 * Puts an engine on a virtual clock and a fake device, both of which outlive a restart. Time moves
 * when a frame is run, in steps of 10 ms, or when the game goes to the background. The waiting
 * methods are all built on `runFrames`, so a test's waits are measured in game time and not in
 * real time.
 */
#include "tests/support/test_engine.h"

#include <gtest/gtest.h>

#include "app/installation.h"
#include "engine/base/errors.h"
#include "engine/input/pointer.h"

namespace ombrila {

Settings settingsWith(const std::map<std::string, std::string>& changes) {
    Settings settings = Settings::load(installedResources() / "settings.json");
    for (const auto& [key, value] : changes) settings.set(key, value);
    // Comes after the changes, so that it works on the test's values.
    resolveBackend(settings);
    return settings;
}

TestDevice::TestDevice(const TestEngineOptions& options) {
    screen = options.screen;
    platform = options.platform;
    language = options.language;
    identifier = "0123-4567-89ab";
}

bool TestDevice::launch(const std::string& link) {
    openedLinks.push_back(link);
    return true;
}

TestEngine::TestEngine(const TestEngineOptions& options)
    : clock(options.date),
      device(options),
      machine_{
          .clock = clock,
          .device = device,
          .pictureCodec = codec_,
          .audioOutput = options.audioOutput,
          .resourceFolder = options.resourceFolder.empty() ? installedResources() : options.resourceFolder,
          .saveFolder = options.saveFolder.empty() ? ownSaveFolder_.path() : options.saveFolder,
          .settings = settingsWith(options.settings),
          .seed = options.seed} {
    restart();
}

// The machine description is kept, so the new engine gets the same save folder, settings and seed.
// The error handler is set again after each new engine.
void TestEngine::restart() {
    engine_.reset();
    engine_.emplace(machine_);
    setErrorHandler([](std::string_view what) { ADD_FAILURE() << what; });
}

void TestEngine::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        clock.advance(kFrame);
        engine_->runFrame();
    }
}

void TestEngine::runFor(Duration time) {
    // Rounds up to whole frames: 25 ms gives 3 frames, and 20 ms gives exactly 2.
    runFrames(static_cast<int>((time + kFrame - 1ns) / kFrame));
}

bool TestEngine::runUntil(const std::function<bool()>& isReached, Duration limit) {
    // The condition is checked before the first frame, so one that already holds costs no time. It
    // is also checked before the limit, so the last frame still counts.
    for (const Duration end = clock.now() + limit; !isReached(); runFrames()) {
        if (clock.now() >= end) return false;
    }
    return true;
}

void TestEngine::goAway(Duration time) {
    engine_->setPaused(true);
    // The clock jumps in one step, with no frame run in between.
    clock.advance(time);
    engine_->setPaused(false);
}

void TestEngine::tap(const Node& node) {
    const Vec2 center = node.toWorld() * node.rect().center();
    engine_->pointer().press(center);
    runFrames();
    engine_->pointer().release(center);
    runFrames();
}

}  // namespace ombrila
