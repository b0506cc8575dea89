/*
 * Turns presses, moves and releases into calls on the listeners of the scene's nodes. A press
 * hit-tests the node tree and fixes two targets for the stroke: the nearest node that listens to
 * the pointer and the nearest that can be dragged. Moves are cut into short steps that update
 * which nodes are entered, until the finger has gone far enough to start a drag. Callbacks run at
 * once and may end the stroke or destroy nodes, so targets are kept in handles and the state is
 * checked again after calls.
 */
#include "engine/input/pointer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/errors.h"

namespace ombrila {
namespace {

// Both in interface units.
constexpr float kDragThreshold = 14;
constexpr float kStrokeStep = 4;

// A round area takes the shorter side: for a share of 1 and a rect of 100 by 60, the radius is 30.
bool isInHitArea(HitArea area, const Rect& rect, Vec2 point) {
    const Vec2 offset = glm::abs(point - rect.center());
    const Vec2 reach = rect.size() * (area.share / 2);
    if (area.shape == HitArea::Shape::Round) return glm::length(offset) <= std::min(reach.x, reach.y);
    return offset.x <= reach.x && offset.y <= reach.y;
}

// Searches depth first, with the point taken into each node's own space on the way down. A node
// that is inactive or does not catch the pointer hides its whole subtree, while one without a hit
// area can still have children that are hit. Children may be hit outside their parent's rect
// unless it clips them.
Node* frontmostAt(Node& node, const Rect& parentRect, Vec2 pointInParent) {
    const bool hasArea = node.hitArea.shape != HitArea::Shape::None;
    if (!node.isActive() || !node.catchesPointer || (!hasArea && node.childCount() == 0)) return nullptr;
    const Transform toParent = node.toParent(parentRect);
    if (toParent.isCollapsed()) return nullptr;
    const Vec2 point = toParent.undo(pointInParent);
    const Rect rect = node.rectIn(parentRect);
    if (node.clipsChildren && !rect.contains(point)) return nullptr;

    // The last child is the frontmost, and children lie in front of their parent, which is
    // therefore tried after them.
    for (int index = node.childCount() - 1; index >= 0; --index) {
        if (Node* hit = frontmostAt(*node.child(index), rect, point)) return hit;
    }
    return hasArea && isInHitArea(node.hitArea, rect, point) ? &node : nullptr;
}

template <class Listener>
Listener* runningListener(Component& component) {
    return component.isActiveAndEnabled() ? dynamic_cast<Listener*>(&component) : nullptr;
}

template <class Listener>
Listener* firstListener(const Node& node) {
    for (const auto& component : node.components()) {
        if (auto* listener = runningListener<Listener>(*component)) return listener;
    }
    return nullptr;
}

template <class Listener>
Node* nearestWith(Node* node) {
    while (node != nullptr && firstListener<Listener>(*node) == nullptr) node = node->parent();
    return node;
}

template <class Listener, class Argument>
void tell(const Handle<Node>& target, void (Listener::*callback)(Argument),
          std::remove_cvref_t<Argument> argument) {
    // A copy, because a callback may end the stroke and empty the handle that was passed.
    const Handle<Node> node = target.get();
    // The handle and the count are read anew each time, because a callback may destroy the node or
    // change its components.
    for (std::size_t index = 0; node && index < node->components().size(); ++index) {
        auto* listener = runningListener<Listener>(*node->components()[index]);
        if (listener) guarded([&] { (listener->*callback)(argument); });
    }
}

// Both nodes must be in one tree. An ancestor is behind its descendants; otherwise both sides
// climb to the two siblings below their nearest common ancestor, and the lower index is behind.
bool isBehind(const Node& node, const Node& other) {
    if (other.isWithin(node)) return true;
    if (node.isWithin(other)) return false;
    const Node* branch = &node;
    while (!other.isWithin(*branch->parent())) branch = branch->parent();
    const Node* otherBranch = &other;
    while (otherBranch->parent() != branch->parent()) otherBranch = otherBranch->parent();
    return branch->siblingIndex() < otherBranch->siblingIndex();
}

bool holds(const std::vector<Handle<Node>>& nodes, const Handle<Node>& node) {
    return std::ranges::find(nodes, node.get(), &Handle<Node>::get) != nodes.end();
}

}  // namespace

DragListener* findDragListener(Node* start) {
    const Node* node = nearestWith<DragListener>(start);
    return node ? firstListener<DragListener>(*node) : nullptr;
}

Node* Pointer::hitTest(Vec2 position) const {
    return frontmostAt(canvas_, Rect{}, position);
}

Node* Pointer::pressTargetAt(Vec2 position) const {
    return nearestWith<PointerListener>(hitTest(position));
}

void Pointer::press(Vec2 position, Finger finger) {
    // Its release was lost.
    if (finger_ == finger) cancel();
    // Another finger is ignored while a stroke is under way.
    if (isDown()) return;
    finger_ = finger;
    event_ = {position, position};
    Node* hit = hitTest(position);
    pressed_ = nearestWith<PointerListener>(hit);
    grabbed_ = nearestWith<DragListener>(hit);
    // Both targets are set by now, so a callback that cancels the stroke here empties them and the
    // two calls below reach nobody. Entering is told before the press.
    hoverOver(hit);
    tell(pressed_, &PointerListener::whenPressed, event_);
    tell(grabbed_, &DragListener::whenGrabbed, event_);
}

void Pointer::move(Vec2 position, Finger finger) {
    if (finger_ != finger || position == event_.position) return;
    const Vec2 from = event_.position;
    // At a canvas scale of 1, a move of 10 gives 3 steps: two in between, at 1/3 and 2/3 of the
    // way, and then the exact end.
    const auto steps = static_cast<int>(std::ceil(glm::distance(from, position) / worldUnits(kStrokeStep)));
    for (int step = 1; step < steps && isDown(); ++step) {
        stepTo(glm::mix(from, position, static_cast<float>(step) / static_cast<float>(steps)));
    }
    if (isDown()) stepTo(position);
    if (isDown()) followDrag();
}

void Pointer::stepTo(Vec2 position) {
    event_.position = position;
    // During a drag the entered nodes stay as they were when it began.
    if (!isDragging_) hoverOver(hitTest(position));
}

void Pointer::hoverOver(Node* hit) {
    // A null hit goes on, because hit_ also reads as null once its node is destroyed, and the
    // nodes entered above it must still be left.
    if (hit != nullptr && hit == hit_.get()) return;
    hit_ = hit;
    std::vector<Handle<Node>> now;
    for (Node* node = nearestWith<PointerListener>(hit); node;
         node = nearestWith<PointerListener>(node->parent())) {
        now.emplace_back(node);
    }
    // Stored before any callback runs, so that a nested call compares with the new list. Nodes in
    // both lists hear nothing, and leaving is told before entering.
    const std::vector<Handle<Node>> before = std::exchange(entered_, now);
    for (const auto& node : before) {
        if (!holds(now, node)) tell(node, &PointerListener::whenLeft, event_);
    }
    for (const auto& node : now) {
        if (!holds(before, node)) tell(node, &PointerListener::whenEntered, event_);
    }
}

void Pointer::followDrag() {
    if (!grabbed_) return;
    if (!isDragging_) {
        if (glm::distance(event_.position, event_.pressPosition) < worldUnits(kDragThreshold)) return;
        isDragging_ = true;
        // Emptying pressed_ is what rules out a click when the stroke ends.
        tell(std::exchange(pressed_, nullptr), &PointerListener::whenReleased, event_);
        tell(grabbed_, &DragListener::whenDragBegins, event_);
    }
    tell(grabbed_, &DragListener::whenDragged, event_);
}

void Pointer::release(Vec2 position, Finger finger) {
    // The last stretch counts as a move, so it can enter nodes or even begin a drag. Its callbacks
    // may end the stroke, hence the check that follows.
    move(position, finger);
    if (finger_ == finger) endStroke(true);
}

void Pointer::cancel() {
    if (isDown()) endStroke(false);
}

void Pointer::endStroke(bool mayClick) {
    // The stroke is over before any callback runs, so a cancel from inside one does nothing.
    finger_.reset();
    const Handle<Node> pressed = std::exchange(pressed_, nullptr);
    const Handle<Node> grabbed = std::exchange(grabbed_, nullptr);
    // A button shrinks under the finger, so a finger that has hardly moved still counts as on it.
    const bool hasRested = glm::distance(event_.position, event_.pressPosition) < worldUnits(kDragThreshold);
    const Node* hit = hitTest(event_.position);
    // Decided before whenReleased, which may change the scene. A rested finger that now hits
    // nothing, or something behind the pressed node, still clicks; one that hits something in
    // front does not.
    const bool isOver = pressed && (pressTargetAt(event_.position) == pressed.get() ||
                                    (hasRested && (hit == nullptr || isBehind(*hit, *pressed))));

    tell(pressed, &PointerListener::whenReleased, event_);
    if (mayClick && isOver) tell(pressed, &PointerListener::whenClicked, event_);
    if (std::exchange(isDragging_, false)) tell(grabbed, &DragListener::whenDragEnds, event_);
    hoverOver(nullptr);
}

void Pointer::wheel(Vec2 position, float notches) {
    if (!isDown()) tell(nearestWith<DragListener>(hitTest(position)), &DragListener::whenWheeled, notches);
}

}  // namespace ombrila
