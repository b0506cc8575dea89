/*
 * Checks when sounds and music are heard and when their end callbacks run, with the settings
 * switched on and off. The tests go through the sound factory and then ask the audio engine for
 * its voices and paused buses.
 */
#include "engine/audio/audio.h"
#include "tests/framework/ui/ui_game.h"

namespace ombrila {
namespace {

TEST(Sound, PlaysThroughTheBusesOnlyWhileItIsSwitchedOn) {
    UiGame game;
    KPXFactorySound& sound = *KPXFactorySound::factory();
    Events ends;
    const auto note = [&](const char* name) { return [&ends, name] { ends.emplace_back(name); }; };

    sound.playSingleSound("wrong_word", note("played"));
    // An unknown sound calls back at once, so "missing" comes before "played". With sound off,
    // "muted" never comes but "timed" still does.
    sound.playSingleSound("no_such_sound", note("missing"));
    EXPECT_EQ(engine().audio().voiceCount("wrong_word"), 1);
    EXPECT_TRUE(game.console.has("Sound no_such_sound was not played..."));
    game.run.runFor(5s);

    KPX::conf()->isSound = false;
    sound.playSingleSound("wrong_word", note("muted"));
    sound.playSoundAndBlockFor("wrong_word", note("timed"), 300);
    EXPECT_FALSE(sound.isPlaySound("wrong_word"));
    game.run.runFor(5s);
    EXPECT_EQ(ends, (Events{"missing", "played", "timed"}));
}

TEST(Sound, MusicStartsOnceAndResumesOnlyIfItIsStillWanted) {
    UiGame game;
    KPXFactorySound& sound = *KPXFactorySound::factory();
    // Both calls run, because || goes on after a false.
    EXPECT_FALSE(sound.pauseMusic() || sound.resumeMusic());

    // Asking for the same music again does not lift the pause: the bus is still paused below.
    EXPECT_TRUE(sound.playMusic("Menu") && sound.pauseMusic() && sound.playMusic("Menu"));
    KPX::conf()->isMusic = false;
    EXPECT_FALSE(sound.resumeMusic());
    EXPECT_TRUE(engine().audio().isBusPaused("Menu"));
    KPX::conf()->isMusic = true;
    EXPECT_TRUE(sound.resumeMusic());
    EXPECT_FALSE(engine().audio().isBusPaused("Menu"));

    sound.playMusicWithFade("Menu");
    game.run.runFor(2s);
    EXPECT_EQ(engine().audio().voiceCount("Menu"), 1);
    sound.playMusicWithFade("Menu");
    // Stopping during a fade must leave no voice behind.
    sound.stopMusic();
    game.run.runFor(2s);
    EXPECT_EQ(engine().audio().voiceCount("Menu"), 0);
}

}  // namespace
}  // namespace ombrila
