#pragma once

#include <string>
#include <vector>

#include "game/board/board_template.h"
#include "tests/support/model_game.h"

namespace ombrila {

/// A level screen that shows nothing but the board, and notes what the board asks of it.
class NotingHost final : public BoardHost {
public:
    static constexpr float kCircleHeight = 400;

    /// Such as "streak 4", "wrong", "win screen".
    std::vector<std::string> events;
    /// Closes the dialog that was opened last.
    Action closeDialog;
    Board board;

    int count(std::string_view event) const;

    float circleHeight() const override { return kCircleHeight; }
    bool dontAllowForClick() override { return GC::blockInput; }
    void refreshUIButtons(bool) override {}
    void showWarning(const std::string&) override { note("warning"); }
    void showHelpShineEffect() override {}
    void shakeBriefcage() override { note("shake book"); }
    void closeShareButtons() override {}
    void restartPraise() override {}
    void extendStreak(int letterCount) override { note("streak " + std::to_string(letterCount)); }
    void clearStreak() override { note("streak lost"); }
    void praiseStreak() override {}
    void hidePraise() override {}
    void playWinMissionParticle() override {}
    void playHideGameAnim(bool isGameWon, Action endDel) override;
    void openWinScreen(DictionaryList) override { note("win screen"); }
    void openDefinitions(DictionaryList entries) override { note("definition " + entries.front()->word); }
    void openDefinitionHint(const HintWordHelper& hint, bool isBought, Action onClosed) override {
        open((isBought ? "show " : "offer ") + hint.word->word, std::move(onClosed));
    }
    bool askForAdsDefinitionHint(int, Action onClosed) override { return open("video", std::move(onClosed)); }
    void showButtonsTutorial(Action onClosed) override { open("buttons dialog", std::move(onClosed)); }
    void showDefinitionsTutorial(Action onClosed) override {
        open("definitions dialog", std::move(onClosed));
    }
    void closeAllTutorialDialogs() override {}
    void autoUnlockLetterAt1x1() override { note("gift"); }
    bool showTutorialHand() override { return open("tapping hand", {}); }
    void hideTutorialHand() override { note("no tapping hand"); }
    void playClickButton() override {}
    void playSelectedLetter(int) override {}
    void playUnselectedLetter(int) override {}
    void playFoundANewWord(int, bool isBonusWord) override { note(isBonusWord ? "bonus" : "found"); }
    void playWrongWord() override { note("wrong"); }
    void playWonLevel() override { note("fanfare"); }
    void showStarClaimed(Vec2, int) override { note("star"); }
    UIAnimBaseScript* addShine(Node& face) override;
    UIAnimBaseScript* addRing(Node& parent, float diameter) override;

private:
    void note(std::string event) { events.push_back(std::move(event)); }
    bool open(std::string dialog, Action onClosed);
};

/// The board on the model's fixture level, or on another, with a finger to play it.
class BoardTable {
public:
    /// No tutorial, no stars and no video cells, but taps on cells work.
    static constexpr int kPlainLevel = 7;

    explicit BoardTable(int levelId = kPlainLevel, const std::string& level = ModelGame::kEnglishLevel);

    /// Shows the level in progress, or another, as the level screen does, and waits until it can be played.
    void show(const LevelPtr& level = GC::getActiveLevel());
    void wait(Duration time) { game.run.runFor(time); }

    GameMapScript& grid() const { return *host.board.grid; }
    LetterInputManager& wheel() const { return *host.board.wheel; }
    OneGridItemScript& cell(int index) const { return *grid().getButtonOf(index); }
    const std::string& spelled() const { return wheel().textShower->getText(); }
    int litLetters() const;
    /// The letters that the cells show at home, row by row, with "." for any other place.
    std::string shownGrid() const;

    Vec2 placeOf(char letter) const;
    /// A point of the wheel that is neither a letter nor the shuffle button.
    Vec2 betweenLetters() const;
    /// Presses, unless the finger is down already, and drags straight from letter to letter.
    void dragAcross(std::string_view letters) const;
    static void release();
    /// A whole stroke, and the wait until the next is heard.
    void spell(std::string_view letters);

    // Before the game, whose scene refers to it.
    NotingHost host;
    ModelGame game;
};

}  // namespace ombrila
