#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"

namespace ombrila {

/// Moves `content`, a child larger than its node, by drags, inertia and the mouse wheel, and lets
/// it spring back from beyond its ends. It clips its node and makes it catch the pointer.
class ScrollView : public Component, public DragListener {
public:
    Node* content = nullptr;
    bool horizontal = false;
    bool vertical = true;

    void stopMovement() { velocity_ = {0, 0}; }

    void whenGrabbed(const PointerEvent& event) override;
    void whenDragBegins(const PointerEvent& event) override;
    void whenDragged(const PointerEvent& event) override;
    void whenDragEnds(const PointerEvent& event) override;
    void whenWheeled(float notches) override;

protected:
    void whenAdded() override;
    void eachFrame() override;
    void whenDisabled() override;

private:
    /// How far the content would be beyond its ends at that anchored position.
    Vec2 overshoot(Vec2 position) const;
    Vec2 axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    void coast(float seconds);

    Vec2 velocity_{0, 0};
    Vec2 pointerAtDragStart_{0, 0};
    Vec2 contentAtDragStart_{0, 0};
    Vec2 contentAtLastFrame_{0, 0};
    bool isDragging_ = false;
};

}  // namespace ombrila
