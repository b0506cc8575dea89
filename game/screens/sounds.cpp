/*
 * Turns events of the game into playSound and playMusic calls with fixed names. Found words are
 * heard after a short delay, the sound for many coins is limited in how often it overlaps, and
 * updateMusic follows the saved isMusic setting.
 */
#include "game/screens/sounds.h"

#include "framework/core/jobs/thread.h"
#include "framework/core/kpx.h"
#include "framework/core/save/savable_game_config.h"

namespace ombrila {

namespace {

constexpr const char* kMusic = "Menu";
constexpr const char* kManyCoins = "collectMultipleCoin";
constexpr int kMaxCoinVoices = 5;
/// Lets the note of the word's last letter be heard first.
constexpr int kFoundWordDelayMs = 100;

/// Null for a length that has no sound.
const char* groupOfFoundWord(int length, bool isHidden) {
    // Comes before the length, so a hidden word of 9 letters is heard although a plain one of 9 is
    // silent.
    if (isHidden) return "hidden_word";
    switch (length) {
        case 3: return "correctWord3";
        case 4:
        case 5: return "correctWord4And5";
        case 6:
        case 7:
        case 8: return "correctWord5And6And7";
        default: return nullptr;
    }
}

}  // namespace

void FactorySound::attachBase() {
    baseAudio = std::make_unique<KPXBusAudio>();
}

void FactorySound::onAwake() {
    SOUND_MULTIPLAYER = 1;
    MUSIC_MULTIPLAYER = 1;
}

void FactorySound::playLetterNote(int note) {
    playSound("Letter_pick_" + std::to_string(note));
}

void FactorySound::playFoundANewWord(int textLength, bool isHidden) {
    const char* group = groupOfFoundWord(textLength, isHidden);
    // The task may keep the bare pointer, since group points to a string literal.
    if (group) KPXThread::onPostStart(*this, kFoundWordDelayMs, [this, group] { playSound(group); });
}

void FactorySound::playCoins(int coinsNr) {
    if (coinsNr == 1) playSound("collectCoin");
    // With five voices still playing a further one is dropped, not queued. Counts of zero or less
    // are silent.
    if (coinsNr > 1 && getSoundsPlaying(kManyCoins) < kMaxCoinVoices) playSound(kManyCoins);
}

void FactorySound::updateMusic() {
    if (KPX::conf()->isMusic) {
        playMusic(kMusic);
    } else {
        stopMusic();
    }
}

void FactorySound::updateMusicFromSettings(bool isMusicOn) {
    if (isMusicOn) updateMusic();
}

Action withClick(Action action) {
    return [action = std::move(action)] {
        // FS() is reached at the tap and not at the wrapping, so a button can be built before the
        // factory wakes.
        FactorySound::FS().playClickButton();
        action();
    };
}

}  // namespace ombrila
