/*
 * Places a node's active children in lines of equal cells. Their count comes first, because it
 * bounds the line length and gives the size of the block that `alignment` moves.
 */
#include "engine/widgets/grid_layout.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace ombrila {

void GridLayout::arrange() {
    const auto count = static_cast<int>(std::ranges::count_if(node().children(), &Node::isActive));
    if (count == 0) return;
    const int along = startAxis == Axis::Horizontal ? 0 : 1;
    const Vec2 room = node().size();
    const Vec2 pitch = cellSize + spacing;
    // The last cell needs no spacing after it: a room of 320 with cells of 100 and a spacing of 10
    // fits (320 + 10) / 110 = 3.
    const auto fitting = static_cast<int>((room[along] + spacing[along]) / std::max(pitch[along], 1.0f));
    const int perLine = std::clamp(cellsPerLine > 0 ? cellsPerLine : fitting, 1, count);

    const auto columnAndRow = [along](int inLine, int line) {
        return along == 0 ? Vec2(inLine, line) : Vec2(line, inLine);
    };
    // The number of lines is rounded up: 7 cells, 3 to a line, take (7 + 2) / 3 = 3.
    const Vec2 block = columnAndRow(perLine, (count + perLine - 1) / perLine) * pitch - spacing;
    // Measured from the top left, downward.
    const Vec2 firstCenter = (room - block) * Vec2{alignment.x, 1 - alignment.y} + cellSize * 0.5f;

    int index = 0;
    for (const auto& child : node().children()) {
        if (!child->isActive()) continue;
        const Vec2 center = firstCenter + columnAndRow(index % perLine, index / perLine) * pitch;
        child->place(anchor::topLeft, {center.x, -center.y}, cellSize);
        ++index;
    }
}

}  // namespace ombrila
