/*
 * Hands each call of the sound facade to the engine's audio, and sees to it that a sound's `end`
 * also runs when the sound could not be played, so that a caller waiting for it goes on.
 */
#include "framework/ui/sound/audio_backend.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "framework/core/kpx.h"

namespace ombrila {
namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

void KPXBusAudio::PlaySound(const std::string& name, float volume, Action end) {
    // `end` is not moved here, because it is still needed below when play fails.
    if (engine().audio().play(name, volume, end)) return;
    KPX::w("Sound " + name + " was not played...");
    // playMusic passes an empty one.
    if (end) end();
}

void KPXBusAudio::FadeBusToVolume(const std::string& name, Action end) {
    engine().audio().fadeOutBus(name, kFadeSeconds, std::move(end));
}

bool KPXBusAudio::IsSoundGroupPlaying(const std::string& name) {
    return engine().audio().isPlaying(name);
}

int KPXBusAudio::GetSoundGroupPlaying(const std::string& name) {
    return engine().audio().voiceCount(name);
}

void KPXBusAudio::PauseBus(const std::string& name) {
    engine().audio().pauseBus(name);
}

void KPXBusAudio::PauseEverything() {
    engine().audio().pauseAll();
}

void KPXBusAudio::UnpauseBus(const std::string& name) {
    engine().audio().resumeBus(name);
}

void KPXBusAudio::StopBus(const std::string& name) {
    engine().audio().stopBus(name);
}

void KPXBusAudio::StopEverything() {
    engine().audio().stopAll();
}

}  // namespace ombrila
