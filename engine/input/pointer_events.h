#pragma once

#include "engine/base/geometry.h"

namespace ombrila {

/// In world units.
struct PointerEvent {
    Vec2 position;
    /// Where the stroke began.
    Vec2 pressPosition;
};

/// Mixed into a component that wants the pointer. A press goes to the nearest node with such a
/// component, from the node that was hit upward; the release and the click go to that same node.
/// Entering and leaving are told to every such node over the one that is hit.
class PointerListener {
public:
    virtual void whenPressed(const PointerEvent& /*event*/) {}
    virtual void whenReleased(const PointerEvent& /*event*/) {}
    /// After the release, if that was over the same node and no drag began.
    virtual void whenClicked(const PointerEvent& /*event*/) {}
    virtual void whenEntered(const PointerEvent& /*event*/) {}
    virtual void whenLeft(const PointerEvent& /*event*/) {}

protected:
    ~PointerListener() = default;
};

/// Mixed into a component that can be dragged. The nearest one from the pressed node upward gets
/// the drag, which releases the pressed node and cancels its click.
class DragListener {
public:
    /// The press that may become a drag.
    virtual void whenGrabbed(const PointerEvent& /*event*/) {}
    virtual void whenDragBegins(const PointerEvent& /*event*/) {}
    virtual void whenDragged(const PointerEvent& /*event*/) {}
    virtual void whenDragEnds(const PointerEvent& /*event*/) {}
    /// The mouse wheel; positive is away from the user.
    virtual void whenWheeled(float /*notches*/) {}

protected:
    ~DragListener() = default;
};

}  // namespace ombrila
