/*
 * Feeds short scores as text through readScore, and some of them on through mix, then checks the
 * notes or the samples that come out. The signal tests measure pitch, loudness and the loop's seam
 * from the samples themselves, with figures that can be worked out by hand.
 */
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/sound/mix.h"
#include "tools/sound/score.h"

namespace ombrila::sound {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// `lines` start on line 4.
Sound soundOf(const std::string& lines) {
    // These three lines define the instrument that the tests name and open the sound that their
    // lines fill.
    std::istringstream text{"instrument sine\npartial 1 1 0.2\nsound test\n" + lines};
    Score score;
    readScore(text, "test.score", score);
    return score.sounds.at(0);
}

TEST(Score, PlacesNotesChordsRestsAndPhrases) {
    const Sound sound =
        soundOf("phrase up A4:0.5 A5\nbar 2\npart sine 1\n$up - Bb3+Cs4 | # a comment\nC4:2 |");
    // A length holds until another is given, so A5, the rest and the chord all take 0.5. The rest
    // fills 1 to 1.5, the chord ends the first bar at 2, and C4 fills the second.
    const Note expected[] = {
        {0, 0.5, 440}, {0.5, 0.5, 880}, {1.5, 0.5, 233.08}, {1.5, 0.5, 277.18}, {2, 2, 261.63}};
    const auto& notes = sound.parts.at(0).notes;
    ASSERT_EQ(notes.size(), std::size(expected));
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // Starts and lengths are sums of halves, which floats hold exactly; the frequencies above
        // are rounded to two places.
        EXPECT_EQ(notes[i].start, expected[i].start) << i;
        EXPECT_EQ(notes[i].length, expected[i].length) << i;
        EXPECT_NEAR(notes[i].frequency, expected[i].frequency, 0.01) << i;
    }
}

TEST(Score, MistakesAreRefusedWithAReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"C4", "test.score:4: unexpected C4"},
        {"tempo 60 70", "unexpected 70"},
        {"tempo 0", "above zero"},
        {"part tuba 1", "tuba is not defined"},
        {"part sine 1\nH4", "test.score:5: H4 is neither"},
        {"part sine 1\nC4:", "missing"},
        {"bar 3\npart sine 1\nC4 D4 |", "does not add up"},
        {"part sine 1\n-", "silent"},
        {"loudness -2\npart sine 1\nC4", "clip"},
    };
    for (const auto& row : cases) {
        // Reading and mixing both run inside the call, so a mistake may be refused at either step.
        EXPECT_THAT([&] { mix(soundOf(row.first)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(row.second)));
    }
}

TEST(Mix, AnEffectHasItsPitchAndLoudnessAndEndsInSilence) {
    const Signal signal = mix(soundOf("loudness -20\nroom 0\npart sine 0.3\nA4")).at(0);
    // A tenth of a second holds 44 cycles of A4 at 440 Hz, and the loop counts each where the
    // signal falls from above zero.
    const std::size_t window = samplesIn(0.1);
    double energy = 0;
    int cycles = 0;
    for (std::size_t i = 1; i < window; ++i) {
        energy += signal[i] * signal[i];
        cycles += signal[i - 1] > 0 && signal[i] <= 0;
    }
    EXPECT_EQ(cycles, 44);
    // The root mean square of the window: -20 dB is 0.1 as an amplitude.
    EXPECT_NEAR(std::sqrt(energy / static_cast<double>(window)), 0.1, 0.003);
    EXPECT_EQ(signal.front(), 0);
    EXPECT_EQ(signal.back(), 0);
}

TEST(Mix, ALoopRingsOnOverItsOwnStart) {
    // A2 starts at 0.9 of a loop that lasts one second, so most of its sound has to wrap round to
    // the start. Both channels are checked.
    for (const Signal& signal : mix(soundOf("loop 1\nchannels 2\npart sine 1\n-:0.9 A2"))) {
        ASSERT_EQ(signal.size(), samplesIn(1));
        const float lastStep = signal.back() - signal[signal.size() - 2];
        // The step over the seam must match the step just before it, so the wave runs on without a
        // jump.
        EXPECT_NEAR(signal.front() - signal.back(), lastStep, 1e-4);
        // The first hundredth of a second would be silent if the tail were cut off instead, as the
        // score opens with a rest.
        EXPECT_GT(*std::max_element(signal.begin(), signal.begin() + kSampleRate / 100), 0.05);
    }
}

}  // namespace
}  // namespace ombrila::sound
