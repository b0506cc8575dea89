/*
 * Fits square cells into an area and turns a cell's index into a position around its middle.
 */
#include "game/board/grid/crossword_layout.h"

#include <algorithm>

namespace ombrila {
namespace {

constexpr int kLargestCell = 150;
constexpr int kLargestCellOnBigScreen = 100;
constexpr int kMarginXPercent = 5;
constexpr int kMarginYPercent = 2;

}  // namespace

CrosswordLayout CrosswordLayout::fit(int columns, int rows, Vec2 area, bool isBigScreen) {
    // A level without columns or rows is divided by 1 instead of 0.
    const Vec2 room = area / Vec2{std::max(columns, 1), std::max(rows, 1)};
    const int size = std::clamp(static_cast<int>(std::min(room.x, room.y)), 0,
                                isBigScreen ? kLargestCellOnBigScreen : kLargestCell);
    return {columns, rows, size, size * kMarginXPercent / 100, size * kMarginYPercent / 100};
}

// Rows count downwards while y grows upwards: in a 3 by 3 grid, cell 0 lies one size left and one
// size up, before the margin.
Vec2 CrosswordLayout::positionOf(int cell) const {
    const Vec2 fromMiddle = Vec2{cell % columns, cell / columns} - Vec2{columns - 1, rows - 1} / 2.0f;
    return fromMiddle * Vec2{size, -size} + Vec2{static_cast<float>(marginX)};
}

}  // namespace ombrila
