/*
 * Renders a sound by laying the notes of each part into the channels, adding the room and then
 * setting the loudness. A loop has its overhang folded back before the loudness is measured,
 * because that adds to the level. An effect is trimmed afterwards, because the threshold for its
 * tail is an absolute level. Channels may differ in length until the folding or the trimming makes
 * them equal.
 */
#include "tools/sound/mix.h"

#include <algorithm>
#include <numbers>
#include <random>
#include <stdexcept>

#include "tools/sound/room.h"
#include "tools/sound/voice.h"

namespace ombrila::sound {
namespace {

constexpr double kLoudnessWindow = 0.1;  // seconds; about what the ear sums a short sound over
constexpr double kHighestPeak = -1;      // dB
constexpr double kTailLevel = -56;       // dB; an effect gives its voice back once it is this quiet
constexpr double kFadeShare = 0.25;      // of an effect's length
constexpr double kUnevenness = 0.16;     // no player strikes two notes alike

double panGain(double pan, int channel, int channels) {
    if (channels == 1) return 1;
    // Maps a pan of -1 to 1 onto a quarter circle. The squares of the two gains add up to 1, so
    // the power stays the same across the stereo field; the middle gives each side about 0.71.
    const double angle = (pan + 1) * std::numbers::pi / 4;
    return channel == 0 ? std::cos(angle) : std::sin(angle);
}

void addAt(Signal& signal, std::size_t start, const Signal& note, double gain) {
    signal.resize(std::max(signal.size(), start + note.size()));
    for (std::size_t i = 0; i < note.size(); ++i) signal[start + i] += static_cast<float>(gain) * note[i];
}

void addPart(Recording& recording, const Part& part, double secondsPerBeat) {
    const int channels = static_cast<int>(recording.size());
    std::map<std::pair<double, double>, Signal> played;  // by frequency and length
    std::mt19937 random;
    for (const Note& note : part.notes) {
        // Without a release all notes of one pitch share a tone, whatever their length, and the
        // first of them is the one rendered. An empty tone marks a key that is new.
        Signal& tone = played[{note.frequency, part.instrument.release ? note.length : 0}];
        if (tone.empty()) tone = playNote(part.instrument, note.frequency, note.length * secondsPerBeat);

        // Between 0.84 and 1, drawn once for each note so that both channels agree and the note
        // keeps its place. The generator has its default seed, so every run gives the same sound.
        const double touch = 1 - kUnevenness * static_cast<double>(random()) / std::mt19937::max();
        for (int channel = 0; channel < channels; ++channel) {
            addAt(recording[channel], samplesIn(note.start * secondsPerBeat), tone,
                  part.level * touch * panGain(part.pan, channel, channels));
        }
    }
}

void wrapAround(Signal& signal, std::size_t length) {
    // With a length of 100, sample 230 lands on 30, so even a tail longer than the loop is kept in
    // full. A signal that is too short is filled up with silence.
    for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

double loudestRms(const Signal& signal) {
    const std::size_t window = samplesIn(kLoudnessWindow);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        energy += signal[i] * signal[i];
        // Drops the sample that leaves the window, so that energy covers at most the last 4410
        // samples.
        if (i >= window) energy -= signal[i - window] * signal[i - window];
        most = std::max(most, energy);
    }
    // The division is by the full window even when the sound is shorter: a steady tone of 0.05
    // seconds measures 3 dB below one that fills the window.
    return std::sqrt(most / static_cast<double>(window));
}

void setLoudness(Recording& recording, const Sound& sound) {
    double loudest = 0;
    for (const Signal& signal : recording) loudest = std::max(loudest, loudestRms(signal));
    // Also keeps the gain below from dividing by zero.
    if (loudest == 0) throw std::runtime_error(sound.name + " is silent");

    // One gain, taken from the loudest channel, serves all channels and so preserves their
    // balance. A target of -20 dB is 0.1, so a loudest RMS of 0.05 is doubled.
    const auto gain = static_cast<float>(fromDecibels(sound.loudness) / loudest);
    const double ceiling = fromDecibels(kHighestPeak);
    for (Signal& signal : recording) {
        for (float& sample : signal) {
            sample *= gain;
            if (std::abs(sample) > ceiling)
                throw std::runtime_error(sound.name + " is too loud: it would clip");
        }
    }
}

void fadeOutTail(Recording& recording) {
    const auto isAudible = [floor = fromDecibels(kTailLevel)](float sample) {
        return std::abs(sample) > floor;
    };
    std::size_t length = 0;
    for (const Signal& signal : recording) {
        const auto last = std::find_if(signal.rbegin(), signal.rend(), isAudible);
        // Counts up to and including the last audible sample, and the longest channel decides for
        // all.
        length = std::max(length, static_cast<std::size_t>(signal.rend() - last));
    }
    const auto fade = static_cast<std::size_t>(static_cast<double>(length) * kFadeShare);
    for (Signal& signal : recording) {
        signal.resize(length);
        // Runs backwards from the end, where the factor is 0, so the last sample is exact silence.
        // With a fade of 1000 samples, the factor is a half 500 samples before that.
        for (std::size_t i = 0; i < fade; ++i)
            signal[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

}  // namespace

Recording mix(const Sound& sound) {
    const double secondsPerBeat = 60 / sound.tempo;
    Recording recording(sound.channels);
    for (const Part& part : sound.parts) addPart(recording, part, secondsPerBeat);
    for (int channel = 0; channel < sound.channels; ++channel) {
        addRoom(recording[channel], sound.room, channel);
        // Folding after the room carries the echoes of the loop's end over into its start.
        if (sound.loopBeats) wrapAround(recording[channel], samplesIn(*sound.loopBeats * secondsPerBeat));
    }
    setLoudness(recording, sound);
    if (!sound.loopBeats) fadeOutTail(recording);
    return recording;
}

}  // namespace ombrila::sound
