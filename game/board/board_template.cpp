/*
 * Builds the grid first, because the wheel needs it, and then links the wheel back into the grid,
 * where flying letters look for it.
 */
#include "game/board/board_template.h"

namespace ombrila {

Board buildBoard(BoardHost& host, Node& screen, Node& gridArea, Node& wheelArea) {
    screen.drawsRaised = true;
    GameMapScript* grid = buildGrid(host, gridArea);
    grid->wheel = buildWheel(host, *grid, wheelArea);
    return {grid, grid->wheel};
}

}  // namespace ombrila
