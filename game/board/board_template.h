#pragma once

#include "game/board/board_host.h"
#include "game/board/grid/grid_manager.h"
#include "game/board/tutorial/tapping_hand.h"
#include "game/board/wheel/wheel_manager.h"

namespace ombrila {

struct Board {
    GameMapScript* grid = nullptr;
    LetterInputManager* wheel = nullptr;
};

/// Builds the board into two areas below `screen`, whose sizes the host sets. Flying letters are
/// drawn over all of `screen`. The wheel fills the height of its area but for the top 100 units,
/// where the spelled word shows. The shuffle button is made here, alone in a parent that has an
/// opacity group.
///
/// Left to the host: the shuffle button's action, and `grid->btnSuitcase`.
Board buildBoard(BoardHost& host, Node& screen, Node& gridArea, Node& wheelArea);

/// Rings a round button for as long as the tutorial speaks of it.
void addTutorialHighlight(LetterInputManager& wheel, Node& button);

/// The hand taps at the place of its own node.
HandTapScript* addTappingHand(BoardHost& host, Node& parent);

// The pieces of `buildBoard`, each defined beside its classes.

GameMapScript* buildGrid(BoardHost& host, Node& gridArea);
LetterInputManager* buildWheel(BoardHost& host, GameMapScript& grid, Node& wheelArea);

/// A hidden hand whose node lies at its fingertip.
Node& addHand(Node& parent, std::string name);
/// A hidden letter with its trail.
MovableLetterScript* addFlyingLetter(Node& parent, std::string name, GameMapScript& grid);

}  // namespace ombrila
