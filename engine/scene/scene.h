#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace ombrila {

/// The tree of nodes, and the calls that its components get each frame.
class Scene {
public:
    /// The canvas is at least this large, and grows on one axis to the screen's shape.
    static constexpr Vec2 kReferenceSize{750, 1334};

    explicit Scene(Vec2 screenSize);
    ~Scene();

    /// Parent of what is never drawn: the root component and the managers.
    Node& objects() const { return *objects_; }
    /// Covers the screen, centred on the world's origin. Its children are the three layers.
    Node& canvas() const { return *canvas_; }
    /// The layers, back to front.
    Node& launchLayer() const { return *canvas_->child(0); }
    Node& panelLayer() const { return *canvas_->child(1); }
    Node& platformLayer() const { return *canvas_->child(2); }

    /// Starts, updates, then routines.
    void update();
    /// Late updates, then the destructions that waited for the frame's end.
    void finishFrame();

    void tellPaused(bool isPaused);
    void tellFocused(bool hasFocus);
    void tellQuit();

    /// Destroys everything below `objects()` and the layers.
    void clear();

private:
    friend class Component;
    friend class Node;

    struct Routine {
        Handle<Component> host;
        std::uint32_t epoch;
        std::uint64_t startFrame;
        RoutineStep step;
    };

    template <class Call>
    void tellRunning(const Call& call);
    void runRoutines();
    void buryDestroyed();

    std::unique_ptr<Node> root_;
    Node* objects_;
    Node* canvas_;
    /// In the order of their enabling. One that stopped stays listed until the frame ends.
    std::vector<Component*> running_;
    /// A deque, so that a step may start routines while it runs.
    std::deque<Routine> routines_;
    std::vector<Handle<Node>> doomed_;
    std::vector<std::unique_ptr<Node>> destroyed_;
    std::uint64_t frame_ = 0;
};

}  // namespace ombrila
