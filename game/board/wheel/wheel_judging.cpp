/*
 * Decides what a finished stroke was worth and carries a won level to its end. `resetAndCheckWord`
 * reads the spelled text, asks the grid about it, and passes it to `acceptWord` or `refuseWord`;
 * both lead to `finishIfEndGame`. That check either hands play back through `resumePlay` or goes
 * by way of `_afterCheckingEndGame` and `endGame` to the win screen. The steps are chained by
 * delays, and `isCheckingEndGame` keeps a second chain from starting beside the first.
 */
#include "engine/base/utf8.h"
#include "game/board/grid/grid_manager.h"
#include "game/board/wheel/wheel_manager.h"
#include "game/model/gc.h"
#include "services/analytics/analytics.h"
#include "services/game/game_ads.h"

namespace ombrila {
namespace {

constexpr int kTakeOffMs = 20;
constexpr int kMsPerLetter = 50;
constexpr int kAfterRefusalMs = 100;
constexpr int kCheckStepMs = 50;
constexpr int kWonSoundMs = 200;
constexpr int kCelebrationMs = 500;
constexpr int kBeforeExitMs = 400;
/// For a word whose own check was ignored, so that its flight time is not known.
constexpr int kAnyFlightMs = 1300;
constexpr int kEditorEndMs = 10;

bool isNew(const WordPtr& word) {
    return word && (word->wordStateForGame == WordState::WORD_UNLOCKED ||
                    word->wordStateForGame == WordState::WORD_SPECIAL);
}

}  // namespace

void LetterInputManager::resetAndCheckWord() {
    const bool hasLetters = !selectedLetters.empty();
    // Clears the selection but leaves the shower's text alone, which is why `hasLetters` is read
    // before this call and the text can still be read after it.
    clearAndResetLetterInputsAfterTap();
    if (GC::blockInput) {
        if (!hasLetters) return;
        textShower->reset();
        grid_.setRandomButtonAsVisible();
        return;
    }
    // The last word may still be showing, and judging it again would cost the player the streak.
    if (!hasLetters) textShower->reset();

    const std::string text = textShower->getText();
    if (KPX::isTestVersion() && !text.empty()) KPX::i("Trying letters: " + text);
    const WordPtr word = grid_.checkWord(text);
    if (isNew(word)) {
        acceptWord(word, text);
    } else {
        refuseWord(word, text);
    }
}

void LetterInputManager::acceptWord(const WordPtr& word, const std::string& text) {
    const bool isBonusWord = word->wordStateForGame == WordState::WORD_SPECIAL;
    const auto length = static_cast<int>(utf8::length(text));
    textShower->resetWithAnim(word, true);
    if (!isBonusWord) host_.extendStreak(length);
    host_.refreshUIButtons(true);
    if (checkEndGame()) {
        after(kWonSoundMs, [this] { host_.playWonLevel(); });
    } else {
        host_.playFoundANewWord(length, isBonusWord);
    }
    // For a word of 5 letters that needs 0.6 s, the check gets 600 + 50 * 5 = 850 ms. A bonus word
    // returns -1 s, which is raised to 0 and leaves 250 ms. The sound of a win is already
    // scheduled above, so the check is told not to play it.
    after(kTakeOffMs, [this, word, text, isBonusWord, length] {
        const float seconds = playNormalWordAnimation(*word, text, isBonusWord);
        finishIfEndGame(std::max(static_cast<int>(seconds * 1000), 0) + kMsPerLetter * length, false, true);
    });
}

void LetterInputManager::refuseWord(const WordPtr& word, const std::string& text) {
    textShower->resetWithAnim(word, false);
    // An empty text, as after a press that picked up no letter, costs no streak.
    if (!text.empty()) {
        host_.clearStreak();
        host_.playWrongWord();
    }
    host_.showHelpShineEffect();
    finishIfEndGame(kAfterRefusalMs, false, false);
}

float LetterInputManager::playNormalWordAnimation(const WordModel& word, std::string_view text,
                                                  bool isWordToDictionary) {
    hideLettersInWheel();
    textShower->hideLetters();
    const auto length = static_cast<int>(utf8::length(text));
    // A single letter starts from the middle.
    const int width = length > 1 ? LetterShowScript::widthOf(text) : 0;
    // A width of 200 and 5 letters give a step of 50 and the offsets -100, -50, 0, 50 and 100. The
    // divisor is held at 1 or more, since a single letter would make it 0.
    const int step = width / std::max(length - 1, 1);
    // Each flying letter is given the time that the one before it returned. The -1 means that none
    // has flown yet, and it is returned unchanged for a bonus word or when no cell is found.
    float time = -1;
    for (int position = 0; position < length; ++position) {
        const int offset = -(width / 2) + position * step;
        const std::string letter = word.getLetter(position);
        if (isWordToDictionary) {
            if (position >= std::ssize(specialWorldLetters)) break;
            specialWorldLetters[position]->moveLetterToPoint(offset, letter, position);
            continue;
        }
        const int index = word.getLetterAtPos(position);
        if (OneGridItemScript* cell = grid_.getButtonOf(index)) {
            cell->prepareForUnlocking();
            time = cell->getMovableLetter()->moveLetterTo(offset, letter, index, position, time);
        }
    }
    return time;
}

bool LetterInputManager::checkEndGame() {
    return GC::game()->areAllLettersAlreadyUnlocked();
}

void LetterInputManager::finishIfEndGame(int timeToShow, bool playSound, bool allowShowingMotivator) {
    // The level is tested first, so that a call outside a level does not raise the flag and block
    // later checks.
    if (!isLevelRunning || std::exchange(isCheckingEndGame, true)) return;
    host_.refreshUIButtons(true);
    tutorialGoWithNextWord();
    after(kCheckStepMs, [this, timeToShow, playSound, allowShowingMotivator] {
        if (allowShowingMotivator) host_.praiseStreak();
        if (checkEndGame()) {
            _afterCheckingEndGame(playSound, timeToShow);
        } else {
            after(kCheckStepMs, [this] { resumePlay(); });
        }
    });
}

void LetterInputManager::resumePlay() {
    // A hint's check does not hold the lock, so the last word may have come in since it looked.
    if (checkEndGame()) return _afterCheckingEndGame(false, kAnyFlightMs);
    GC::blockInput = false;
    // A stroke may have begun during a check that held no lock, and its first letter has hidden
    // the button.
    if (selectedLetters.empty()) grid_.showRandomButtonWithAnim(false);
    isEndGameValue = isCheckingEndGame = false;
}

void LetterInputManager::endGameForEditor() {
    if (!std::exchange(isCheckingEndGame, true)) _afterCheckingEndGame(true, kEditorEndMs);
}

void LetterInputManager::_afterCheckingEndGame(bool playSound, int timeToShow) {
    isEndGameValue = true;
    GC::blockInput = true;
    if (playSound) after(kWonSoundMs, [this] { host_.playWonLevel(); });
    host_.playWinMissionParticle();
    if (GameAds* ads = GameAds::get()) {
        ads->requestRewardAd(AdId::Rewards_FinishGameUI);
        ads->requestInterstitialAd(AdId::Interstitial_NextLevel);
    }
    // With 850 ms this waits 1350 ms, and `endGame` adds another 400 ms before the board starts to
    // hide.
    after(timeToShow + kCelebrationMs, [this] { endGame(); });
}

void LetterInputManager::endGame() {
    GC::blockInput = true;
    KPXAnalytics::trackIfPresent("finished level");
    after(kBeforeExitMs, [this] {
        host_.playHideGameAnim(
            true, whileAlive(*this, [this] {
                // Held up until this callback, so that no other check starts a second ending on
                // the way out.
                isCheckingEndGame = false;
                const LevelPtr level = GC::getActiveLevel();
                host_.openWinScreen(level ? level->getAllUnlockedDictionaryWords() : DictionaryList{});
            }));
    });
}

}  // namespace ombrila
