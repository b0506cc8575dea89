#pragma once

#include <SDL.h>

#include "engine/base/geometry.h"

namespace ombrila {

class Engine;

/// The largest size of a shape that fits into some room.
inline Vec2 fitInto(Vec2 room, Vec2 shape) {
    const Vec2 scales = room / shape;
    return shape * glm::min(scales.x, scales.y);
}

/// Hands a mouse, touch or key event to the engine, whose canvas fills the middle of a window of
/// that size. Any other event is ignored.
void forwardInput(const SDL_Event& event, Vec2 windowSize, Engine& engine);

}  // namespace ombrila
