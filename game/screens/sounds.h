#pragma once

#include "framework/ui/sound/sound_facade.h"

namespace ombrila {

/// One operation for each event of the game that is heard, so that nothing else names a sound.
class FactorySound final : public KPXFactorySound {
public:
    /// Null before it woke.
    static FactorySound* factory() { return static_cast<FactorySound*>(KPXFactorySound::factory()); }
    static FactorySound& FS() { return *factory(); }

    void playStartLevel() { playSound("startLevel"); }
    void playClickButton() { playSound("clickOnBtns"); }
    void playUsedHint() { playSound("btnHints"); }
    void playRandomLetters() { playSound("btnShufle"); }
    void playBallonPop() { playSound("ballon_pop"); }
    void playClickedOnDailyReward() { playSound("dailyReward"); }
    void playShowDailyRewards() {}
    void playWrongWord() { playSound("wrong_word"); }
    void playWonLevel() { playSound("finishLevel"); }
    /// The notes of a stroke rise as it grows, and fall as it is taken back.
    void playSelectedLetter(int id) { playLetterNote(id + 1); }
    void playUnselectedLetter(int id) { playLetterNote(id - 1); }
    /// `isHidden` is for a bonus word.
    void playFoundANewWord(int textLength, bool isHidden);
    void playCoins(int coinsNr);

    /// Starts or stops the music, as the player's switch says.
    void updateMusic();
    void updateMusicFromSettings(bool isMusicOn) override;

    void onAwake() override;

private:
    void attachBase() override;
    void playLetterNote(int note);
};

/// The action of a button: the click sound, then `action`.
Action withClick(Action action);

}  // namespace ombrila
