/*
 * Builds the fixed top of the node tree and drives its components and routines through each frame.
 * `update()` counts the frame, calls the components and then steps the routines; `finishFrame()`
 * makes the late calls and only then destroys and frees nodes. Stopped components and finished
 * routines are merely marked while a loop runs and are erased after it, so indices stay valid.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/base/errors.h"

namespace ombrila {
namespace {

constexpr float kScreenHeightInWorld = 2;

// The larger ratio wins, so neither axis falls below the reference. A screen of 1000 by 2000 has
// ratios 0.75 and 0.667, which gives a canvas of 750 by 1500.
Vec2 canvasSizeFor(Vec2 screenSize) {
    const Vec2 unitsPerPixel = Scene::kReferenceSize / screenSize;
    return glm::round(screenSize * std::max(unitsPerPixel.x, unitsPerPixel.y));
}

void destroyChildren(const Node& parent) {
    while (parent.childCount() > 0) parent.children().back()->destroyNow();
}

}  // namespace

Scene::Scene(Vec2 screenSize) : root_(std::make_unique<Node>(*this, "Scene")) {
    root_->isActiveInScene_ = true;
    objects_ = &root_->addChild("Objects");
    canvas_ = &root_->addChild("Canvas");
    const Vec2 size = canvasSizeFor(screenSize);
    canvas_->setSizeDelta(size).setScale(kScreenHeightInWorld / size.y);
    // The layer accessors go by index, so this order must match theirs.
    for (const char* layer : {"Launch", "Panels", "Platform"}) canvas_->addChild(layer).stretch();
}

Scene::~Scene() = default;

template <class Call>
void Scene::tellRunning(const Call& call) {
    // By index, since callbacks lengthen the list. What they add is called from the next pass on.
    for (std::size_t index = 0, count = running_.size(); index < count; ++index) {
        Component& component = *running_[index];
        if (component.isRunning_ && !component.isStarted_) {
            // Marked before the call, so that a pass begun inside `whenStarted()` does not start
            // it again.
            component.isStarted_ = true;
            guarded([&] { component.whenStarted(); });
        }
        // Asked again, since starting may have stopped the component.
        if (component.isRunning_) guarded([&] { call(component); });
    }
}

void Scene::update() {
    ++frame_;
    tellRunning([](Component& component) { component.eachFrame(); });
    runRoutines();
}

void Scene::runRoutines() {
    for (std::size_t index = 0, count = routines_.size(); index < count; ++index) {
        Routine& routine = routines_[index];
        // A routine stamped with the current frame waits for a later one.
        if (routine.startFrame == frame_) continue;
        bool goesOn = false;
        // A change of the host's epoch ends all routines begun under the old one. They are dropped
        // without another step, as are those whose host is gone.
        if (routine.host && routine.host->routineEpoch_ == routine.epoch) {
            guarded([&] { goesOn = routine.step(); });
        }
        if (!goesOn) routine.step = nullptr;
    }
    std::erase_if(routines_, [](const Routine& routine) { return !routine.step; });
}

void Scene::finishFrame() {
    tellRunning([](Component& component) { component.afterFrame(); });
    // The size is read on each turn, so nodes doomed during these destructions are handled too. A
    // handle gives null for a node that is already gone.
    for (std::size_t index = 0; index < doomed_.size(); ++index) {
        if (Node* node = doomed_[index].get()) node->destroyNow();
    }
    doomed_.clear();
    buryDestroyed();
}

void Scene::buryDestroyed() {
    // Must come before `destroyed_` is cleared, because the test reads components that the
    // destroyed nodes may own.
    std::erase_if(running_, [](Component* component) {
        component->isListed_ = component->isRunning_;
        return !component->isListed_;
    });
    destroyed_.clear();
}

void Scene::tellPaused(bool isPaused) {
    tellRunning([isPaused](Component& component) { component.whenPaused(isPaused); });
}

void Scene::tellFocused(bool hasFocus) {
    tellRunning([hasFocus](Component& component) { component.whenFocused(hasFocus); });
}

void Scene::tellQuit() {
    tellRunning([](Component& component) { component.whenQuit(); });
}

// Belongs between passes: burying shortens `running_`, whose length `tellRunning()` takes once at
// its start.
void Scene::clear() {
    // The screens go first, since they lean on the managers while they close.
    for (const auto& layer : canvas_->children()) destroyChildren(*layer);
    destroyChildren(*objects_);
    // A component of a layer itself is told last.
    for (const auto& layer : canvas_->children()) layer->setActive(false);
    routines_.clear();
    buryDestroyed();
}

}  // namespace ombrila
