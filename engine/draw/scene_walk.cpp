/*
 * Walks the tree depth first, handing down each node's rectangle, transform, opacity and clip. A
 * node's components draw before its children, and so lie beneath them. Raised nodes are put off
 * until the nearest ancestor that draws raised ones has painted its other children. They wait in
 * one list used as a stack, of which each such ancestor owns the end.
 */
#include "engine/draw/scene_walk.h"

#include "engine/base/errors.h"
#include "engine/scene/node.h"

namespace ombrila {

void SceneWalk::paint(const Node& canvas, const Painter::Frame& frame) {
    frame_ = &frame;
    const PixelSize size = frame.list.size;
    paintNode(canvas, {canvas.rect(), frame.canvasToPixels, canvas.opacity, {0, 0, size.width, size.height}});
    frame_ = nullptr;
}

void SceneWalk::paintChild(const Node& node, const Painter::Place& parent) {
    // Half a step of a colour byte: less would round to 0, so the node is left out with all below
    // it. 0.04 within 0.04 gives 0.0016, which is under the limit of about 0.00196.
    constexpr float kInvisibleBelow = 0.5f / 255;
    const float opacity = parent.opacity * node.opacity;
    if (opacity < kInvisibleBelow) return;
    const Transform toPixels = parent.toPixels * node.toParent(parent.rect);
    if (toPixels.isCollapsed()) return;
    paintNode(node, {node.rectIn(parent.rect), toPixels, opacity, parent.clip});
}

void SceneWalk::paintNode(const Node& node, const Painter::Place& place) {
    for (const auto& component : node.components()) {
        if (!component->isActiveAndEnabled()) continue;
        // A new painter for each component, so that one that changes its space does not move the
        // next.
        Painter painter{*frame_, place};
        guarded([&] { component->draw(painter); });
    }
    if (!node.clipsChildren) {
        paintChildren(node, place);
        return;
    }
    Painter::Place clipped = place;
    // Narrows the clip for the children only; the node's own components have drawn with the wider
    // one.
    clipped.clip = Painter{*frame_, place}.clipTo(place.rect);
    if (!clipped.clip.isEmpty()) paintChildren(node, clipped);
}

void SceneWalk::paintChildren(const Node& node, const Painter::Place& place) {
    const std::size_t firstRaised = raised_.size();
    if (node.drawsRaised) ++raisingAncestors_;
    for (const auto& child : node.children()) {
        if (!child->isActive()) continue;
        if (child->isRaised && raisingAncestors_ > 0) {
            // Keeps its real parent's place, and with it that parent's clip and opacity.
            raised_.push_back({child.get(), place});
        } else {
            paintChild(*child, place);
        }
    }
    // What was put off here stays in the list for an ancestor further up.
    if (!node.drawsRaised) return;

    // By index and by copy, because what is raised inside a raised node joins the list.
    for (std::size_t index = firstRaised; index < raised_.size(); ++index) {
        const Raised raised = raised_[index];
        paintChild(*raised.node, raised.parent);
    }
    raised_.resize(firstRaised);
    --raisingAncestors_;
}

}  // namespace ombrila
