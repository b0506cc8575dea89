/*
 * Drives Audio by hand: the tests start voices from a temporary folder, move time on with
 * update(), then compare the volumes still audible and the number of end callbacks. Speaker is the
 * output and remembers just the voices that were started and not yet stopped. The callbacks share
 * the counter ended, so an end that is lost or reported twice shows as a wrong number.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include "tests/support/temp_folder.h"

namespace ombrila {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

/// Half a second at 8,000 bytes a second, with a chunk of odd size before the samples.
constexpr auto kWaveHeader =
    "RIFF\0\0\0\0WAVE"
    "fmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0"
    "note\1\0\0\0x\0"
    "data\xA0\x0F\0\0"sv;

/// Knows what can be heard.
class Speaker final : public AudioOutput {
public:
    void playSound(VoiceId voice, const std::filesystem::path& /*file*/, float volume) override {
        voices_[voice] = {volume};
    }
    void playMusic(VoiceId voice, const std::filesystem::path& file, float volume) override {
        playSound(voice, file, volume);
    }
    // at() throws for a voice that was never started or has been stopped, so such a call cannot
    // pass unnoticed; stop() accepts it.
    void setVolume(VoiceId voice, float volume) override { voices_.at(voice).volume = volume; }
    void setPaused(VoiceId voice, bool isPaused) override { voices_.at(voice).isPaused = isPaused; }
    void stop(VoiceId voice) override { voices_.erase(voice); }

    std::vector<float> volumes() const {
        std::vector<float> heard;
        for (const auto& [id, voice] : voices_) {
            if (!voice.isPaused) heard.push_back(voice.volume);
        }
        return heard;
    }

private:
    struct Voice {
        float volume = 0;
        bool isPaused = false;
    };

    std::map<VoiceId, Voice> voices_;
};

class Sounds : public testing::Test {
protected:
    Sounds() {
        folder.write("Sounds/click.wav", kWaveHeader);
        // The format chunk's content runs from byte 20 to 36, so a cut at 30 splits the byte rate
        // and leaves no data chunk to take a length from.
        folder.write("Sounds/cut.wav", kWaveHeader.substr(0, 30));
        folder.write("Music/Menu.ogg", "");
        folder.write("Music/Level.ogg", "");
    }

    TempFolder folder;
    Speaker speaker;
    Audio audio{folder.path(), &speaker};
    int ended = 0;
    Action countEnd = [this] { ++ended; };
};

TEST_F(Sounds, EachVoiceEndsAfterItsLengthEvenWithoutAnOutput) {
    Audio silent{folder.path(), nullptr};
    silent.play("click", 1, [&] { silent.play("click", 1, countEnd); });
    silent.update(0.25f);
    silent.play("click", 1, countEnd);
    silent.update(0.2f);
    EXPECT_EQ(silent.voiceCount("click"), 2);

    // At 0.55 s the first voice is over and its callback has started a third. The second, begun at
    // 0.25 s, ends in the next step, and the third, begun here, in the one after.
    silent.update(0.1f);
    EXPECT_EQ(ended, 0);
    silent.update(0.25f);
    EXPECT_EQ(ended, 1);
    silent.update(0.25f);
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(silent.isPlaying("click"));
}

TEST_F(Sounds, WhatIsNoGroupIsNotPlayed) {
    for (const char* name : {"missing", "cut", "", "../Sounds/click"})
        EXPECT_FALSE(audio.play(name, 1, countEnd));
    audio.update(10);
    EXPECT_EQ(ended, 0);
}

TEST_F(Sounds, MusicLoopsUntilItIsReplacedOrStopped) {
    audio.play("Menu", 0.5f, countEnd);
    audio.update(1000);
    EXPECT_TRUE(audio.isPlaying("Menu"));

    audio.play("Level", 0.25f, countEnd);
    EXPECT_THAT(speaker.volumes(), ElementsAre(0.25f));
    audio.stopAll();
    audio.update(0);
    EXPECT_THAT(speaker.volumes(), ElementsAre());
    // Being replaced and being stopped both count as an end.
    EXPECT_EQ(ended, 2);
}

TEST_F(Sounds, ABusThatWasPausedStaysSoAfterTheBackground) {
    audio.play("Menu", 0.5f);
    audio.play("click");
    audio.pauseBus("Menu");
    audio.setSuspended(true);
    EXPECT_THAT(speaker.volumes(), ElementsAre());

    audio.setSuspended(false);
    EXPECT_THAT(speaker.volumes(), ElementsAre(1));
    audio.resumeBus("Menu");
    EXPECT_THAT(speaker.volumes(), ElementsAre(0.5f, 1));
}

TEST_F(Sounds, AFadeStopsTheBusAndLeavesItsVolumeWhole) {
    audio.play("Menu");
    audio.fadeOutBus("Menu", 1, [this] { audio.play("Menu"); });
    // Nothing plays on this bus, yet its fade still reports an end, which is the one counted
    // below.
    audio.fadeOutBus("click", 1, countEnd);
    audio.update(0.75f);
    EXPECT_THAT(speaker.volumes(), ElementsAre(0.25f));

    audio.update(0.25f);
    EXPECT_THAT(speaker.volumes(), ElementsAre(1));
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace ombrila
