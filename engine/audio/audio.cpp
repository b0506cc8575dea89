/*
 * Keeps a list of voices, ages them by frame time and passes each change on to the output if there
 * is one. Names are resolved into groups that voices point to. A voice that plays out, fades out
 * or is stopped leaves the list through one function, which queues its callback; `update` ages the
 * voices first and then runs the callbacks that are due. Suspension halts this clock without
 * touching the voices' own pause marks.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/wave_length.h"
#include "engine/base/errors.h"
#include "engine/base/files.h"

namespace ombrila {

Audio::Audio(std::filesystem::path resourceFolder, AudioOutput* output)
    : resourceFolder_(std::move(resourceFolder)), output_(output) {}

Audio::~Audio() {
    if (output_ == nullptr) return;
    // Silences what still plays. Callbacks that have not run by now are dropped.
    for (const Voice& voice : voices_) output_->stop(voice.id);
}

const Audio::Group* Audio::find(std::string_view name) {
    auto found = groups_.find(name);
    if (found == groups_.end()) {
        const std::string key{name};
        // Entered before the checks, so that each way out below leaves the name remembered.
        // Entries of a map do not move, so the groups that voices point to stay valid as others
        // are added.
        found = groups_.emplace(key, std::nullopt).first;
        if (!staysInsideFolder(name)) return nullptr;
        const std::filesystem::path sound = resourceFolder_ / "Sounds" / (key + ".wav");
        const std::filesystem::path music = resourceFolder_ / "Music" / (key + ".ogg");
        if (const std::optional<float> seconds = waveLength(sound)) {
            found->second = Group{key, sound, seconds};
        } else if (std::error_code error; std::filesystem::is_regular_file(music, error)) {
            found->second = Group{key, music, std::nullopt};
        }
    }
    return found->second ? &*found->second : nullptr;
}

/// Takes voices off the list. Their callbacks wait for `update`, so none runs inside a caller's call.
template <class IsOver>
void Audio::endVoices(const IsOver& isOver) {
    for (auto voice = voices_.begin(); voice != voices_.end();) {
        if (!isOver(*voice)) {
            ++voice;
            continue;
        }
        // A delay of zero makes it due the next time callbacks run, which is in the same frame for
        // a voice that ends during `update`.
        if (voice->whenEnded) callbacks_.push_back({0, std::move(voice->whenEnded)});
        voice = voices_.erase(voice);
    }
}

template <class Matches>
void Audio::stopVoices(const Matches& matches) {
    endVoices([&](const Voice& voice) {
        if (!matches(*voice.group)) return false;
        if (output_ != nullptr) output_->stop(voice.id);
        return true;
    });
}

bool Audio::play(std::string_view group, float volume, Action whenEnded) {
    const Group* found = find(group);
    if (found == nullptr) return false;
    const bool isMusic = !found->seconds;
    // Ahead of adding the new voice, which would otherwise match as music and be stopped too.
    if (isMusic) stopVoices([](const Group& other) { return !other.seconds; });

    const VoiceId id = ++lastVoice_;
    voices_.push_back({id, found, volume, std::move(whenEnded)});
    if (output_ == nullptr) return true;
    if (isMusic) {
        output_->playMusic(id, found->file, volume);
    } else {
        output_->playSound(id, found->file, volume);
    }
    // Only the output is told. The voice is not marked as paused, so it is heard as soon as the
    // suspension ends.
    if (isSuspended_) output_->setPaused(id, true);
    return true;
}

int Audio::voiceCount(std::string_view group) const {
    return static_cast<int>(
        std::ranges::count_if(voices_, [group](const Voice& voice) { return voice.group->name == group; }));
}

bool Audio::isBusPaused(std::string_view bus) const {
    return std::ranges::any_of(
        voices_, [bus](const Voice& voice) { return voice.isPaused && voice.group->name == bus; });
}

void Audio::setPaused(Voice& voice, bool isPaused) {
    voice.isPaused = isPaused;
    // The output is silent for either reason. Resuming a bus while suspended therefore clears the
    // mark, and the sound returns later.
    if (output_ != nullptr) output_->setPaused(voice.id, isPaused || isSuspended_);
}

void Audio::pauseBus(std::string_view bus) {
    for (Voice& voice : voices_) {
        if (voice.group->name == bus) setPaused(voice, true);
    }
}

void Audio::resumeBus(std::string_view bus) {
    for (Voice& voice : voices_) {
        if (voice.group->name == bus) setPaused(voice, false);
    }
}

void Audio::stopBus(std::string_view bus) {
    stopVoices([bus](const Group& group) { return group.name == bus; });
}

void Audio::fadeOutBus(std::string_view bus, float seconds, Action whenFaded) {
    for (Voice& voice : voices_) {
        if (voice.group->name != bus) continue;
        // A second fade goes on from where the first has come to.
        if (voice.fade && voice.fade->seconds > 0)
            voice.volume *= voice.fade->secondsLeft / voice.fade->seconds;
        // The volume has taken in the old fade by now: 0.8 with 0.5 of 2 seconds left became 0.2,
        // from which the new fade runs down.
        voice.fade = Fade{seconds, seconds};
    }
    // Timed on its own and not tied to a voice, which is why a silent bus still calls back.
    // Stopping the bus earlier does not hurry it.
    if (whenFaded) callbacks_.push_back({seconds, std::move(whenFaded)});
}

void Audio::pauseAll() {
    for (Voice& voice : voices_) setPaused(voice, true);
}

void Audio::resumeAll() {
    for (Voice& voice : voices_) setPaused(voice, false);
}

void Audio::stopAll() {
    stopVoices([](const Group& /*group*/) { return true; });
}

void Audio::setSuspended(bool isSuspended) {
    isSuspended_ = isSuspended;
    // Hands each voice its own mark again, which changes no mark but makes the output follow the
    // new suspension.
    for (Voice& voice : voices_) setPaused(voice, voice.isPaused);
}

void Audio::update(float unscaledSeconds) {
    if (isSuspended_) return;
    endVoices([&](Voice& voice) { return advance(voice, unscaledSeconds); });
    runDueCallbacks(unscaledSeconds);
}

bool Audio::advance(Voice& voice, float seconds) {
    if (voice.fade) {
        Fade& fade = *voice.fade;
        fade.secondsLeft -= seconds;
        // A fade of zero seconds ends here at its first update, so the division below does not
        // meet a zero length.
        if (fade.secondsLeft <= 0) {
            if (output_ != nullptr) output_->stop(voice.id);
            return true;
        }
        if (output_ != nullptr) output_->setVolume(voice.id, voice.volume * fade.secondsLeft / fade.seconds);
    }
    // Below the fade, which goes on while the voice is paused and so keeps in step with the
    // callback of `fadeOutBus`. Only the playing time stands still.
    if (voice.isPaused) return false;
    voice.secondsPlayed += seconds;
    // The output is not stopped: it is a little behind, and would lose the sound's tail.
    return voice.group->seconds && voice.secondsPlayed >= *voice.group->seconds;
}

void Audio::runDueCallbacks(float seconds) {
    // Taken off the list first, since a callback may play and stop sounds.
    std::vector<Action> due;
    for (Callback& callback : callbacks_) {
        callback.secondsLeft -= seconds;
        if (callback.secondsLeft <= 0) due.push_back(std::move(callback.call));
    }
    // The test must stay the same as in the loop above, or a callback already moved from would
    // remain on the list.
    std::erase_if(callbacks_, [](const Callback& callback) { return callback.secondsLeft <= 0; });
    // Whatever these calls queue waits for the next update, so a sound that restarts itself cannot
    // keep this loop going.
    for (const Action& call : due) guarded(call);
}

}  // namespace ombrila
