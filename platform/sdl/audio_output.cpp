/*
 * Plays sounds on a fixed set of SDL_mixer channels and one looping piece of music on the separate
 * music stream. The constructor drops the mixer when no device opens, and from then on every call
 * returns early. Playing notes which voice a channel or the music was given, and the later calls
 * find their target by that note, so a voice whose channel has since passed to another has no
 * effect.
 */
#include "platform/sdl/audio_output.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include <SDL_mixer.h>

#include "engine/base/errors.h"
#include "engine/base/owned.h"
#include "platform/sdl/muted_stderr.h"
#include "platform/sdl/subsystem.h"

namespace ombrila {
namespace {

constexpr int kSampleRate = 44100;
// About 12 ms, so that a letter's note comes with the touch.
constexpr int kBufferSamples = 512;
constexpr int kChannelCount = 32;
constexpr int kForever = -1;

int mixerVolume(float volume) {
    // A volume of 0.5 gives 64 of 128. The clamp matters below zero too, where SDL_mixer would
    // only report the volume and not set it.
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

void reportUnreadable(const std::filesystem::path& file) {
    reportError("Cannot play " + file.string() + ": " + Mix_GetError());
}

}  // namespace

// The subsystem is declared first, so it starts before the device is opened and stops after all
// else is gone.
struct SdlAudioOutput::Mixer {
    Subsystem audio{SDL_INIT_AUDIO};
    bool isOpen = audio.isRunning() && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
    std::map<std::filesystem::path, Owned<Mix_Chunk, Mix_FreeChunk>> sounds;
    Owned<Mix_Music, Mix_FreeMusic> music;
    /// The voice that was last started on each channel.
    std::array<VoiceId, kChannelCount> channelVoices{};
    VoiceId musicVoice = 0;

    ~Mixer() {
        // Members are destroyed only after this body, so sounds and music are freed by hand while
        // the device is still open.
        sounds.clear();
        music.reset();
        if (isOpen) Mix_CloseAudio();
    }

    std::optional<int> channelOf(VoiceId voice) const {
        // A voice that has ended is still found until its channel is reused.
        const auto found = std::ranges::find(channelVoices, voice);
        if (found == channelVoices.end()) return std::nullopt;
        return static_cast<int>(found - channelVoices.begin());
    }
};

SdlAudioOutput::SdlAudioOutput() {
    {
        // The block ends the muting as soon as the device has been tried.
        const MutedStderr quiet;
        mixer_ = std::make_unique<Mixer>();
    }
    if (mixer_->isOpen) {
        Mix_AllocateChannels(kChannelCount);
    } else {
        mixer_.reset();
    }
}

SdlAudioOutput::~SdlAudioOutput() = default;

void SdlAudioOutput::playSound(VoiceId voice, const std::filesystem::path& file, float volume) {
    if (!mixer_) return;
    // A file that fails to load keeps its empty entry, so it is reported once and not read again.
    const auto [sound, isNew] = mixer_->sounds.try_emplace(file);
    if (isNew) {
        sound->second.reset(Mix_LoadWAV(file.c_str()));
        if (!sound->second) reportUnreadable(file);
    }
    // Searches all channels. When all 32 are busy the new sound is dropped, and none is cut off.
    const int channel = Mix_GroupAvailable(-1);
    if (!sound->second || channel < 0) return;
    mixer_->channelVoices.at(channel) = voice;
    // Set before playing, as the channel still has the volume of its last sound.
    Mix_Volume(channel, mixerVolume(volume));
    Mix_PlayChannel(channel, sound->second.get(), 0);
}

void SdlAudioOutput::playMusic(VoiceId voice, const std::filesystem::path& file, float volume) {
    if (!mixer_) return;
    // The new piece is loaded first; then the old one is freed, which also halts it.
    mixer_->music.reset(Mix_LoadMUS(file.c_str()));
    mixer_->musicVoice = voice;
    Mix_VolumeMusic(mixerVolume(volume));
    if (!mixer_->music || Mix_PlayMusic(mixer_->music.get(), kForever) != 0) reportUnreadable(file);
}

void SdlAudioOutput::setVolume(VoiceId voice, float volume) {
    if (!mixer_) return;
    if (voice == mixer_->musicVoice) Mix_VolumeMusic(mixerVolume(volume));
    if (const auto channel = mixer_->channelOf(voice)) Mix_Volume(*channel, mixerVolume(volume));
}

void SdlAudioOutput::setPaused(VoiceId voice, bool isPaused) {
    if (!mixer_) return;
    if (voice == mixer_->musicVoice) (isPaused ? Mix_PauseMusic : Mix_ResumeMusic)();
    if (const auto channel = mixer_->channelOf(voice)) (isPaused ? Mix_Pause : Mix_Resume)(*channel);
}

void SdlAudioOutput::stop(VoiceId voice) {
    if (!mixer_) return;
    if (voice == mixer_->musicVoice) mixer_->music.reset();
    if (const auto channel = mixer_->channelOf(voice)) Mix_HaltChannel(*channel);
}

}  // namespace ombrila
