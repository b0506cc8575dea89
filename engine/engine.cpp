/*
 * Holds the parts of one run of the game and drives them. A frame measures the time that has
 * passed once and hands it to the scene, the tweens and the audio in a fixed order. Changes of
 * focus and pause are passed on to the parts they concern, and quitting, by call or by
 * destruction, winds the run down once.
 */
#include "engine/engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/base/errors.h"
#include "engine/base/run_end.h"
#include "engine/draw/graphics.h"
#include "engine/input/pointer.h"
#include "engine/tween/tweens.h"

namespace ombrila {
namespace {

/// After a stall or an absence, animations go on from where they were rather than jump to their ends.
constexpr float kLongestFrameSeconds = 1.0f / 3;

Engine* currentEngine = nullptr;

}  // namespace

// Runs before the other members are built, because presence_ is declared first, so their
// constructors can already call engine().
Engine::Presence::Presence(Engine& engine) {
    if (currentEngine != nullptr) throw std::logic_error("Only one engine runs at a time");
    currentEngine = &engine;
}

Engine::Presence::~Presence() {
    currentEngine = nullptr;
}

Engine::Engine(Machine machine)
    : machine_(std::move(machine)),
      lastFrameAt_(clock().now()),
      random_(machine_.seed),
      workers_(clock()),
      preferences_(saveFolder() / Preferences::kFileName),
      graphics_(std::make_unique<Graphics>(resourceFolder(), machine_.pictureCodec)),
      audio_(std::make_unique<Audio>(resourceFolder(), machine_.audioOutput)),
      tweens_(std::make_unique<Tweens>()),
      scene_(Vec2(device().screen.width, device().screen.height)),
      pointer_(std::make_unique<Pointer>(scene_.canvas())) {}

// Clears the scene while the other members still exist, so that components can reach them as they
// go.
Engine::~Engine() {
    quit();
    scene_.clear();
    tweens_->clear();
    setErrorHandler(nullptr);
    OnRunEnd::runAll();
}

Engine* Engine::current() {
    return currentEngine;
}

const char* Engine::applicationVersion() {
    return OMBRILA_VERSION;
}

void Engine::runFrame() {
    const Duration now = clock().now();
    // After a stall of 2 seconds at a scale of 0.5, the unscaled delta is 1/3 and the delta 1/6.
    // The rest is dropped, as lastFrameAt_ has already moved on to now.
    const std::chrono::duration<float> passed = now - std::exchange(lastFrameAt_, now);
    time_.unscaledDelta = std::min(passed.count(), kLongestFrameSeconds);
    time_.delta = time_.unscaledDelta * time_.scale;
    time_.elapsed += time_.delta;

    scene_.update();
    tweens_->advance(time_.delta, time_.unscaledDelta);
    audio_->update(time_.unscaledDelta);
    scene_.finishFrame();
    // Comes last, so that wentDown holds through the whole frame.
    keyboard_.endFrame();
}

void Engine::setFocused(bool hasFocus) {
    // Also when the focus was gone already: a window can be touched without having it.
    if (!hasFocus) pointer_->cancel();
    if (std::exchange(hasFocus_, hasFocus) != hasFocus) scene_.tellFocused(hasFocus);
}

void Engine::setPaused(bool isPaused) {
    if (std::exchange(isPaused_, isPaused) == isPaused) return;
    // Focus goes before the pause is told and comes back after the resumption is told.
    if (isPaused) setFocused(false);
    audio_->setSuspended(isPaused);
    scene_.tellPaused(isPaused);
    if (isPaused) {
        preferences_.save();
    } else {
        setFocused(true);
    }
}

void Engine::quit() {
    // Set before anything is told, so a component that calls quit from its callback gets straight
    // back.
    if (std::exchange(hasQuit_, true)) return;
    scene_.tellQuit();
    // Follows tellQuit, so that what components store on quitting is saved too.
    preferences_.save();
    workers_.stopAndJoin();
}

}  // namespace ombrila
