#pragma once

#include "engine/base/geometry.h"

namespace ombrila {

/// Where the cells of a crossword lie in their area, whose middle is the origin.
struct CrosswordLayout {
    int columns = 0;
    int rows = 0;
    /// From one cell to the next.
    int size = 0;
    /// What is left free between cells.
    int marginX = 0;
    int marginY = 0;

    static CrosswordLayout fit(int columns, int rows, Vec2 area, bool isBigScreen);
    Vec2 positionOf(int cell) const;
};

}  // namespace ombrila
