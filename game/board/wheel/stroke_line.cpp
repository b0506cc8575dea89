/*
 * Stretches and turns a line towards a point, and lets a selected letter's line follow the finger
 * until it is pinned. `allowDrawing` sets `canDraw`, and `pinLine` and `reset` clear it.
 */
#include "game/board/wheel/stroke_line.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "game/board/grid/grid_manager.h"
#include "game/model/gc.h"

namespace ombrila {

void StrokeLine::setColor(Color color) const {
    line->color = color;
    end->color = color;
}

void StrokeLine::drawTo(Vec2 point) const {
    const Vec2 way = point - node().localPosition();
    // A way of (30, 40) gives a length of 50 and a turn of about 53 degrees; the thickness stays.
    node().setSize({glm::length(way), node().size().y}).setRotation(glm::degrees(std::atan2(way.y, way.x)));
}

void MouseMovableLineScript::reset() {
    canDraw = false;
    stroke.node().setActive(false);
}

void MouseMovableLineScript::allowDrawing() {
    canDraw = true;
    stroke.setColor(GameMapScript::currentMapColor);
    stroke.node().setLocalPosition(node().localPosition()).setActive(true);
    _drawLine(getTouchPoint());
}

void MouseMovableLineScript::pinLine(Vec2 point) {
    // Draws whatever `canDraw` says, unlike `drawToPoint`.
    _drawLine(point);
    canDraw = false;
}

void MouseMovableLineScript::drawToPoint(Vec2 point) {
    if (canDraw) _drawLine(point);
}

void MouseMovableLineScript::eachFrame() {
    // While input is blocked, the line stays as last drawn.
    if (!GC::blockInput) drawToPoint(getTouchPoint());
}

Vec2 MouseMovableLineScript::getTouchPoint() {
    return engine().pointer().position();
}

void MouseMovableLineScript::_drawLine(Vec2 point) const {
    // `drawTo` expects the parent's space, so the world position is converted first.
    stroke.drawTo(stroke.node().parent()->toWorld().undo(point));
}

}  // namespace ombrila
