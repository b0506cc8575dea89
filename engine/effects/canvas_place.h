#pragma once

#include "engine/scene/scene.h"

namespace ombrila {

/// Where a node's pivot is in the canvas's space, in which effects keep what they leave behind.
inline Vec2 placeOnCanvas(const Node& node) {
    return node.scene().canvas().toWorld().undo(node.worldPosition());
}

}  // namespace ombrila
