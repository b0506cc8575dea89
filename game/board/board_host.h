#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "game/model/data/dictionary_model.h"

namespace ombrila {

class Node;
class UIAnimBaseScript;

/// All that the board needs of the level screen around it. The host outlives its board.
class BoardHost {
public:
    /// The step of the definitions tutorial that waits for a tap on a closed cell. The board sets
    /// and runs it, and the host clears it when a level starts.
    Action tutorialDelegateForDictionary;

    // The screen.

    /// The wheel's diameter; 0 before the first layout.
    virtual float circleHeight() const = 0;
    virtual bool dontAllowForClick() = 0;
    virtual void refreshUIButtons(bool allowAnimation) = 0;
    virtual void showWarning(const std::string& text) = 0;
    virtual void showHelpShineEffect() = 0;
    virtual void shakeBriefcage() = 0;
    virtual void closeShareButtons() = 0;

    // The streak of found words, and its praise.

    virtual void restartPraise() = 0;
    virtual void extendStreak(int letterCount) = 0;
    virtual void clearStreak() = 0;
    virtual void praiseStreak() = 0;
    /// A new word needs the place where the praise shows.
    virtual void hidePraise() = 0;

    // The end of a level.

    virtual void playWinMissionParticle() = 0;
    virtual void playHideGameAnim(bool isGameWon, Action endDel) = 0;
    virtual void openWinScreen(DictionaryList foundWords) = 0;

    // What a tap on a cell opens.

    virtual void openDefinitions(DictionaryList entries) = 0;
    /// The definition if it is bought already, and else the offer of it.
    virtual void openDefinitionHint(const HintWordHelper& hint, bool isBought, Action onClosed) = 0;
    /// Returns whether the question was asked; only then does `onClosed` run.
    virtual bool askForAdsDefinitionHint(int cell, Action onClosed) = 0;

    // The tutorial.

    virtual void showButtonsTutorial(Action onClosed) = 0;
    virtual void showDefinitionsTutorial(Action onClosed) = 0;
    virtual void closeAllTutorialDialogs() = 0;
    virtual void autoUnlockLetterAt1x1() = 0;
    /// The tapping hand, over a closed cell. False when there is none.
    virtual bool showTutorialHand() = 0;
    virtual void hideTutorialHand() = 0;

    // Sounds.

    virtual void playClickButton() = 0;
    /// Both take the length of the stroke before the change.
    virtual void playSelectedLetter(int strokeLength) = 0;
    virtual void playUnselectedLetter(int strokeLength) = 0;
    virtual void playFoundANewWord(int letterCount, bool isBonusWord) = 0;
    virtual void playWrongWord() = 0;
    virtual void playWonLevel() = 0;

    // Effects.

    /// The burst of a star at a world position, and the flight of its coins, which are paid already.
    virtual void showStarClaimed(Vec2 position, int coins) = 0;
    /// These two furnish the board's templates: a streak of light across `face`, and a ring that
    /// grows about the middle of `parent`.
    virtual UIAnimBaseScript* addShine(Node& face) = 0;
    virtual UIAnimBaseScript* addRing(Node& parent, float diameter) = 0;

protected:
    ~BoardHost() = default;
};

}  // namespace ombrila
