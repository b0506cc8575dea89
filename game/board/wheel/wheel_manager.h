#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "framework/core/jobs/thread.h"
#include "framework/ui/panels/functions_base.h"
#include "game/board/flying_letter.h"
#include "game/board/manager_base.h"
#include "game/board/tutorial/drawing_hand.h"
#include "game/board/wheel/spelled_word.h"
#include "game/board/wheel/wheel_letter.h"

namespace ombrila {

/// Keeps the shuffle button in proportion to the wheel.
class UpdateRotateButtonSize final : public Component {
public:
    explicit UpdateRotateButtonSize(BoardHost& host) : host_(host) {}

    void updateButtons();

private:
    void whenEnabled() override { updateButtons(); }
    void whenStarted() override { updateButtons(); }

    BoardHost& host_;
};

/// The wheel of letters: it collects a stroke, has the word judged, and ends the level that is won.
class LetterInputManager final : public ManagerControllerBase {
public:
    LetterInputManager(BoardHost& host, GameMapScript& grid) : host_(host), grid_(grid) {}

    Node* mainCircleParent = nullptr;
    Node* letterInputsParent = nullptr;
    DragableAreaScript* dragableArea = nullptr;
    Template oneLetterInput;
    LetterShowScript* textShower = nullptr;
    UpdateRotateButtonSize* shuffleSize = nullptr;
    /// The letters that a bonus word flies off with.
    std::vector<MovableLetterScript*> specialWorldLetters;
    /// Shown while the tutorial speaks of the buttons.
    std::vector<Node*> listOfOrangeButtons;

    /// Texts in a row that were no word of the level.
    int numberOfMistakesInARow = 0;

    // The wheel (wheel_manager.cpp).

    void create() override;
    void reset(const LevelPtr& level) override;
    /// A level whose grid is complete already goes on to its win.
    void start() override;
    int finish() override;
    void recalculateSize() override;

    /// Deals the letters to the places of the wheel at random.
    void rechangeButtonsPositions(int count, bool animate);
    /// Button i holds the level's letter i; those beyond the last letter are inactive.
    const std::vector<LetterInputScript*>& letters() const { return letterButtons; }

    // The stroke (wheel_stroke.cpp).

    /// False under the input lock, and then the whole of that stroke is ignored.
    bool beginStroke(bool isBetweenLetters);
    void endStroke();
    bool isFollowingStroke() const;
    bool canAssignLetterByDrag() const;
    /// Returns its index in the selection.
    int addFirstLetter(LetterInputScript& button);
    /// Returns whether a letter is left to go on to.
    bool addLetter(LetterInputScript& button);
    /// Takes the last letter off if `letterID` is the one before it.
    void removeLastLetter(int letterID);
    void clearAndResetLetterInputsAfterTap();
    void hideLettersInWheel();
    int latestSize() const { return static_cast<int>(selectedLetters.size()); }
    void clearSceneAfterAds();

    // Judging, and the end of the level (wheel_judging.cpp).

    void resetAndCheckWord();
    /// Ends the level `timeToShow` milliseconds on if the grid is complete, and else releases the
    /// input lock. Ignored while another check runs, and outside a level.
    void finishIfEndGame(int timeToShow, bool playSound, bool allowShowingMotivator);
    static bool checkEndGame();
    bool isEndGame() const { return isEndGameValue; }
    void endGameForEditor();

    // The tutorial (tutorial/tutorial_steps.cpp).

    void tutorialGoWithNextWord();
    /// Stops the drawing hand; with the flag, only once its word is found. Returns whether it did.
    bool resetAutoMoveTutorial(bool checkIfNeedToRestart);
    void removeTutorial();
    void updateOrange(bool show) const;
    void updateBackgrounds() const { updateOrange(false); }
    void playTutorialWord(std::string_view word);

private:
    using Movers = std::vector<AutoTutorialMove*>;

    void createLetterInput();
    void assignLetters(const LevelModel& level);
    void updateHitAreas() const;
    void resetWheel() const;
    void resetSpecialLettersForDictionaryWordUnlock() const;
    void hideDragableArea() const { mainCircleParent->setActive(false); }
    void showDragableAreaWithAnim();
    void hideDragableAreaWithAnim();
    Tween& zoomWheel(float from, float to, float seconds);
    /// Real time, and dropped when the level is left.
    void after(int milliseconds, Action action);

    void acceptWord(const WordPtr& word, const std::string& text);
    void refuseWord(const WordPtr& word, const std::string& text);
    float playNormalWordAnimation(const WordModel& word, std::string_view text, bool isWordToDictionary);
    void resumePlay();
    void _afterCheckingEndGame(bool playSound, int timeToShow);
    void endGame();

    void tutorialGoWithDialogFirst();
    void tutorialGoWithDialogForDictionary();
    void endDictionaryTutorial();
    Movers findWordInTutorialButtons(const std::string& upperWord);
    void _autoGoTo(std::size_t startID, const Movers& steps, bool isFromLeft);

    BoardHost& host_;
    GameMapScript& grid_;
    std::vector<LetterInputScript*> letterButtons;
    int numberOfActiveLetters = 0;
    std::vector<LetterInputScript*> selectedLetters;
    LazyAnimID animID;
    bool wasPlayedHide = false;

    /// From `start` to `finish`.
    bool isLevelRunning = false;
    bool isCheckingEndGame = false;
    bool isEndGameValue = false;

    Movers tutorialLetters;
    /// The hand's rest between two passes.
    KPXThread::Ptr threadTutorial;
    /// The level's tutorial dialog has had its turn.
    bool wasAlreadyStarted = false;
    /// A tutorial step came during a stroke, and waits for its end.
    bool isTutorialWaitingForStroke = false;
    /// What the hand draws, in upper case.
    std::string currentCheckingWord;
};

}  // namespace ombrila
