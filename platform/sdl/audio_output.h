#pragma once

#include <memory>

#include "engine/audio/audio_output.h"

namespace ombrila {

/// The machine's default audio device. Where there is none it stays silent.
class SdlAudioOutput final : public AudioOutput {
public:
    SdlAudioOutput();
    ~SdlAudioOutput() override;

    bool hasDevice() const { return mixer_ != nullptr; }

    void playSound(VoiceId voice, const std::filesystem::path& file, float volume) override;
    void playMusic(VoiceId voice, const std::filesystem::path& file, float volume) override;
    void setVolume(VoiceId voice, float volume) override;
    void setPaused(VoiceId voice, bool isPaused) override;
    void stop(VoiceId voice) override;

private:
    struct Mixer;

    std::unique_ptr<Mixer> mixer_;
};

}  // namespace ombrila
