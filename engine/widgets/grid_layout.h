#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace ombrila {

/// Keeps its node's active children in equal cells, from the top left, while it is enabled.
class GridLayout final : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    /// The direction in which cells follow each other.
    Axis startAxis = Axis::Horizontal;
    /// Cells in a line along that direction; with 0, as many as fit.
    int cellsPerLine = 0;
    /// Where the block of cells lies in the node's rectangle.
    Vec2 alignment = anchor::topLeft;

    /// Lays out now rather than at the end of the frame.
    void arrange();

private:
    void afterFrame() override { arrange(); }
};

}  // namespace ombrila
