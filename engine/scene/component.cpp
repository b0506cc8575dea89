#include "engine/scene/component.h"

#include "engine/base/errors.h"
#include "engine/scene/scene.h"

namespace ombrila {

void Component::setEnabled(bool isEnabled) {
    isEnabled_ = isEnabled;
    followNode();
}

bool Component::startRoutine(RoutineStep step) {
    if (!node_->isActiveInScene()) return false;
    const std::uint32_t epoch = routineEpoch_;
    bool goesOn = false;
    guarded([&] { goesOn = step(); });
    Scene& scene = node_->scene();
    if (goesOn) scene.routines_.push_back({this, epoch, scene.frame_, std::move(step)});
    return true;
}

void Component::followNode() {
    // A constructor may already switch its component off.
    if (node_ == nullptr) return;
    if (node_->isActiveInScene() && !isAwake_) {
        isAwake_ = true;
        guarded([this] { whenAwake(); });
    }
    // Asked after the wake, which may have hidden or destroyed the node.
    const bool shouldRun = node_->isActiveInScene() && isEnabled_;
    if (shouldRun == isRunning_) return;
    isRunning_ = shouldRun;
    if (shouldRun && !isListed_) {
        isListed_ = true;
        node_->scene().running_.push_back(this);
    }
    guarded([&] { shouldRun ? whenEnabled() : whenDisabled(); });
}

}  // namespace ombrila
