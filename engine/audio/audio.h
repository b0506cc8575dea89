#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/base/handle.h"

namespace ombrila {

/// Plays sound groups by name. A group is the resource Sounds/<name>.wav, or the looping
/// Music/<name>.ogg, of which one plays at a time. Each group has a bus of the same name, through
/// which all its voices are paused, faded or stopped.
///
/// Voices are timed by the frames and not by the output, so the game runs alike with and without one.
class Audio {
public:
    /// Without an output nothing is heard. The output outlives this.
    Audio(std::filesystem::path resourceFolder, AudioOutput* output);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// Starts a voice. `whenEnded` is called from `update`, once it has played out or was stopped.
    /// Returns false, and never calls back, when there is no such group.
    bool play(std::string_view group, float volume = 1, Action whenEnded = {});
    bool hasGroup(std::string_view group) { return find(group) != nullptr; }
    /// A paused voice counts.
    int voiceCount(std::string_view group) const;
    bool isPlaying(std::string_view group) const { return voiceCount(group) > 0; }

    /// These act on the voices that the bus has now; later ones play as usual.
    void pauseBus(std::string_view bus);
    void resumeBus(std::string_view bus);
    void stopBus(std::string_view bus);
    /// Fades to silence, stops, and then calls back, also when the bus was silent already.
    void fadeOutBus(std::string_view bus, float seconds, Action whenFaded = {});
    bool isBusPaused(std::string_view bus) const;

    void pauseAll();
    void resumeAll();
    void stopAll();

    /// For the engine: once a frame, and when the game goes to the background or comes back.
    void update(float unscaledSeconds);
    void setSuspended(bool isSuspended);

private:
    struct Group {
        std::string name;
        std::filesystem::path file;
        /// None for music, which never ends.
        std::optional<float> seconds;
    };

    struct Fade {
        float seconds;
        float secondsLeft;
    };

    struct Voice {
        VoiceId id;
        const Group* group;
        float volume;
        Action whenEnded;
        float secondsPlayed = 0;
        bool isPaused = false;
        std::optional<Fade> fade;
    };

    struct Callback {
        float secondsLeft;
        Action call;
    };

    const Group* find(std::string_view name);
    void setPaused(Voice& voice, bool isPaused);
    /// Returns whether the voice is over.
    bool advance(Voice& voice, float seconds);
    template <class Matches>
    void stopVoices(const Matches& matches);
    template <class IsOver>
    void endVoices(const IsOver& isOver);
    void runDueCallbacks(float seconds);

    std::filesystem::path resourceFolder_;
    AudioOutput* output_;
    /// Also remembers the names that are no group.
    std::map<std::string, std::optional<Group>, std::less<>> groups_;
    std::vector<Voice> voices_;
    std::vector<Callback> callbacks_;
    VoiceId lastVoice_ = 0;
    bool isSuspended_ = false;
};

}  // namespace ombrila
