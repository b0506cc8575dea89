#pragma once

#include <vector>

#include "engine/draw/painter.h"

namespace ombrila {

class Node;

/// Has the components of a tree draw themselves, back to front.
class SceneWalk {
public:
    void paint(const Node& canvas, const Painter::Frame& frame);

private:
    /// A raised node that waits for the rest of its ancestor to be drawn.
    struct Raised {
        const Node* node;
        Painter::Place parent;
    };

    void paintChild(const Node& node, const Painter::Place& parent);
    void paintNode(const Node& node, const Painter::Place& place);
    void paintChildren(const Node& node, const Painter::Place& place);

    const Painter::Frame* frame_ = nullptr;
    /// Kept from frame to frame for its memory.
    std::vector<Raised> raised_;
    int raisingAncestors_ = 0;
};

}  // namespace ombrila
