#pragma once

#include <cstdint>
#include <filesystem>

namespace ombrila {

/// One playing of a sound. Never used twice in a run.
using VoiceId = std::uint64_t;

/// Makes sounds heard. A voice that has ended, or could not be started, is ignored.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Plays a short file once, over whatever else is playing. Volumes go from 0 to 1.
    virtual void playSound(VoiceId voice, const std::filesystem::path& file, float volume) = 0;
    /// Streams a file in a loop, in place of any other music.
    virtual void playMusic(VoiceId voice, const std::filesystem::path& file, float volume) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual void setPaused(VoiceId voice, bool isPaused) = 0;
    virtual void stop(VoiceId voice) = 0;
};

}  // namespace ombrila
