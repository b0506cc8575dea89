// The files that the build made, as the game's mixer reads them.

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "tools/sound/samples.h"

namespace ombrila::sound {
namespace {

// Used both to open the device and to step through decoded samples; the two must agree, or decode
// would mix the channels.
constexpr int kChannels = 2;

// Opens a mixer without real sound output around each test, because Mix_LoadWAV converts files to
// the format of the open device.
class MadeSounds : public testing::Test {
protected:
    void SetUp() override {
        // The override priority beats a driver set in the environment, so the tests need no sound
        // card.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // The final 0 allows no change of format, so decoded chunks hold 32-bit floats in two
        // channels, as decode assumes.
        ASSERT_EQ(Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kChannels, 512, nullptr, 0), 0)
            << Mix_GetError();
    }

    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    /// The left channel; empty when the file does not decode.
    static Signal decode(const std::string& resource) {
        const std::unique_ptr<char, decltype(&SDL_free)> folder{SDL_GetBasePath(), SDL_free};
        const std::string path = std::string{folder.get()} + "resources/" + resource;
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{Mix_LoadWAV(path.c_str()),
                                                                         Mix_FreeChunk};
        // alen counts bytes, and a sample takes 4 bytes in each of 2 channels: 80 bytes make 10
        // samples. A null chunk gives length 0, so the loop never touches it.
        Signal left(chunk ? chunk->alen / sizeof(float) / kChannels : 0);
        for (std::size_t i = 0; i < left.size(); ++i)
            left[i] = reinterpret_cast<float*>(chunk->abuf)[i * kChannels];
        return left;
    }
};

TEST_F(MadeSounds, EveryGroupDecodesAndIsLouderThanTheMusic) {
    std::vector<std::string> groups{
        "startLevel",           "clickOnBtns", "btnHints",    "btnShufle",          "ballon_pop",
        "dailyReward",          "wrong_word",  "hidden_word", "correctWord3",       "correctWord4And5",
        "correctWord5And6And7", "finishLevel", "collectCoin", "collectMultipleCoin"};
    for (int step = 1; step <= 8; ++step) groups.push_back("Letter_pick_" + std::to_string(step));

    const Signal music = decode("Music/Menu.ogg");
    ASSERT_FALSE(music.empty());
    // The highest positive sample of the left channel, not the largest absolute value. The effects
    // are measured in the same way.
    const float musicPeak = std::ranges::max(music);
    for (const std::string& group : groups) {
        const Signal effect = decode("Sounds/" + group + ".wav");
        ASSERT_FALSE(effect.empty()) << group;
        EXPECT_GT(std::ranges::max(effect), musicPeak) << group;
    }
}

TEST_F(MadeSounds, TheEncodedMusicLoopsWithoutAClick) {
    const Signal music = decode("Music/Menu.ogg");
    // Asks for at least a minute of music, and stops here when decoding failed, since front and
    // back need a sample.
    ASSERT_GE(music.size(), samplesIn(60));
    // In a loop the first sample follows the last, and a jump between them would be heard as a
    // click. As an amplitude, -54 dB is about 0.002.
    EXPECT_NEAR(music.back(), music.front(), fromDecibels(-54));
}

}  // namespace
}  // namespace ombrila::sound
