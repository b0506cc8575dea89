#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/pointer_events.h"
#include "engine/scene/node.h"

namespace ombrila {

/// Mouse and touch as one pointer, in world units. Tidies what the back end reports and routes it
/// to the scene's listeners at once. Only the finger that began a stroke is heard until it ends,
/// and nothing is entered or left between strokes.
class Pointer {
public:
    using Finger = std::int64_t;

    explicit Pointer(Node& canvas) : canvas_(canvas) {}

    void press(Vec2 position, Finger finger = 0);
    /// Enters everything on the straight way there, in order.
    void move(Vec2 position, Finger finger = 0);
    void release(Vec2 position, Finger finger = 0);
    /// Ends the stroke where it is, without a click: the window was lost.
    void cancel();
    void wheel(Vec2 position, float notches);

    bool isDown() const { return finger_.has_value(); }
    Vec2 position() const { return event_.position; }

    /// The frontmost node whose hit area holds the point.
    Node* hitTest(Vec2 position) const;
    /// The node that a press at the point would go to.
    Node* pressTargetAt(Vec2 position) const;

private:
    void stepTo(Vec2 position);
    void hoverOver(Node* hit);
    void followDrag();
    void endStroke(bool mayClick);
    float worldUnits(float interfaceUnits) const { return interfaceUnits * canvas_.scale().y; }

    Node& canvas_;
    std::optional<Finger> finger_;
    PointerEvent event_;
    Handle<Node> hit_;
    std::vector<Handle<Node>> entered_;
    Handle<Node> pressed_;
    Handle<Node> grabbed_;
    bool isDragging_ = false;
};

/// The nearest running drag listener on `start` or above it.
DragListener* findDragListener(Node* start);

}  // namespace ombrila
