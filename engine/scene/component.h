#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/handle.h"

namespace ombrila {

class Node;
class Painter;

/// One step of a routine; returns whether it wants another in the next frame.
using RoutineStep = std::function<bool()>;

/// A behaviour or a look, owned by a node. Make one with `Node::add`; `node()` is not yet there in
/// the constructor. Every callback may create, destroy, show or hide anything, itself included.
class Component : public Mortal {
public:
    virtual ~Component() = default;

    Node& node() const { return *node_; }

    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool isEnabled);
    bool isActiveAndEnabled() const { return isRunning_; }

    /// Runs `step` at once and then once a frame, after the updates, until it returns false. It
    /// ends early when the node is deactivated or destroyed. On an inactive node nothing runs, and
    /// the result is false.
    bool startRoutine(RoutineStep step);
    void stopRoutines() { ++routineEpoch_; }

    /// Adds what this component looks like to the frame, in its node's space.
    virtual void draw(Painter& /*painter*/) {}

protected:
    /// Just after `Node::add`, active or not: the place for what a constructor would do with the node.
    virtual void whenAdded() {}
    /// Once, when the node is first active in the scene.
    virtual void whenAwake() {}
    virtual void whenEnabled() {}
    /// Once, before the first `eachFrame`.
    virtual void whenStarted() {}
    virtual void eachFrame() {}
    /// After all updates, routines and tweens of the frame.
    virtual void afterFrame() {}
    virtual void whenDisabled() {}
    /// Only for a component that woke.
    virtual void whenDestroyed() {}

    virtual void whenPaused(bool /*isPaused*/) {}
    virtual void whenFocused(bool /*hasFocus*/) {}
    virtual void whenQuit() {}

private:
    friend class Node;
    friend class Scene;

    /// Calls whichever of wake, enable and disable is due.
    void followNode();

    Node* node_ = nullptr;
    std::uint32_t routineEpoch_ = 0;
    bool isEnabled_ = true;
    bool isAwake_ = false;
    bool isStarted_ = false;
    bool isRunning_ = false;
    bool isListed_ = false;
};

}  // namespace ombrila
