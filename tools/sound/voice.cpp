/*
 * Synthesises a note by summing its instrument's partials, sines or bands of noise, in one buffer.
 * The buffer is sized first, then each partial is added with its own decay, and one shared
 * envelope shapes the finished sum. No state outlives a call and noise starts from the default
 * seed, so equal arguments give equal samples.
 */
#include "tools/sound/voice.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace ombrila::sound {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDecaysToSilence = 9;       // 78 dB
constexpr double kHighestFrequency = 16000;  // higher partials would only alias or sting

/// White noise through a band-pass filter about an octave wide, at roughly the level of a unit sine.
class NoiseBand {
public:
    explicit NoiseBand(double frequency) {
        const double angle = 2 * kPi * frequency / kSampleRate;
        // For a positive frequency this stays below 1, which keeps the feedback from growing
        // without bound.
        const double radius = std::exp(-angle / 4);
        feedback1_ = 2 * radius * std::cos(angle);
        feedback2_ = -radius * radius;
        gain_ = std::sqrt(3 * (1 - radius * radius)) * std::sin(angle);
    }

    double next() {
        const double white = 2.0 * static_cast<double>(random_()) / std::mt19937::max() - 1;
        const double value = gain_ * white + feedback1_ * last_ + feedback2_ * beforeLast_;
        beforeLast_ = last_;
        last_ = value;
        return value;
    }

private:
    std::mt19937 random_;
    double feedback1_, feedback2_, gain_;
    double last_ = 0, beforeLast_ = 0;
};

double timeOf(std::size_t sample) {
    return static_cast<double>(sample) / kSampleRate;
}

void addPartial(Signal& signal, const Instrument& instrument, const Partial& partial, double frequency) {
    const std::size_t length = std::min(signal.size(), samplesIn(partial.decay * kDecaysToSilence));
    const double fall = std::exp(-timeOf(1) / partial.decay);
    const double settle = std::exp(-timeOf(1) / instrument.glideTime);
    NoiseBand noise{frequency};
    double level = partial.level;
    // The offset from the final pitch, as a fraction: 12 semitones give 1, so the sine starts at
    // double frequency and after glideTime is at about 1.37 times.
    double detune = std::exp2(instrument.glideSemitones / 12) - 1;
    double phase = 0;
    for (std::size_t i = 0; i < length; ++i) {
        signal[i] += static_cast<float>(level * (partial.isNoise ? noise.next() : std::sin(phase)));
        // Accumulating the phase keeps the wave unbroken while the pitch glides.
        phase += 2 * kPi * frequency * (1 + detune) / kSampleRate;
        level *= fall;
        detune *= settle;
    }
}

double envelopeAt(double time, const Instrument& instrument, double held) {
    // With an attack of 0 the division is never reached.
    const double swell = time < instrument.attack ? (1 - std::cos(kPi * time / instrument.attack)) / 2 : 1;
    const bool isDamped = instrument.release && time > held;
    // Damping starts from 1 at the end of the hold, so the level does not jump there.
    return isDamped ? swell * std::exp((held - time) / *instrument.release) : swell;
}

}  // namespace

Signal playNote(const Instrument& instrument, double frequency, double seconds) {
    double ringing = 0;
    for (const Partial& partial : instrument.partials)
        ringing = std::max(ringing, partial.decay * kDecaysToSilence);
    // Release can only shorten the note: a decay of 0.5 rings for 4.5 s, but held for 1 s with
    // release 0.1 it ends at 1.9 s.
    if (instrument.release) ringing = std::min(ringing, seconds + *instrument.release * kDecaysToSilence);

    Signal signal(samplesIn(ringing));
    for (const Partial& partial : instrument.partials) {
        const double partialFrequency = frequency * partial.ratio;
        if (partialFrequency < kHighestFrequency) addPartial(signal, instrument, partial, partialFrequency);
    }
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] *= static_cast<float>(envelopeAt(timeOf(i), instrument, seconds));
    }
    return signal;
}

}  // namespace ombrila::sound
