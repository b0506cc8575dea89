#pragma once

#include "engine/draw/image.h"
#include "engine/scene/node.h"

namespace ombrila {

/// A line with a round end, which starts at its own node's place.
struct StrokeLine {
    Image* line = nullptr;
    Image* end = nullptr;

    Node& node() const { return line->node(); }
    void setColor(Color color) const;
    /// To a point of its parent's space.
    void drawTo(Vec2 point) const;
};

/// The line from a selected letter, to the next one or to the finger.
class MouseMovableLineScript final : public Component {
public:
    StrokeLine stroke;

    void reset();
    /// Shows it, and has it follow the finger.
    void allowDrawing();
    /// These two take world positions.
    void pinLine(Vec2 point);
    void drawToPoint(Vec2 point);

private:
    void whenAwake() override { reset(); }
    void eachFrame() override;

    static Vec2 getTouchPoint();
    void _drawLine(Vec2 point) const;

    bool canDraw = false;
};

}  // namespace ombrila
