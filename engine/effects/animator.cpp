/*
 * Advances the playing clip once a frame and passes its pose a share of the way. Progress counts
 * runs, not seconds, and the wrap mode turns it into that share.
 */
#include "engine/effects/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/errors.h"
#include "engine/engine.h"

namespace ombrila {
namespace {

float shareAt(float progress, WrapMode wrapMode) {
    switch (wrapMode) {
        case WrapMode::Loop: return glm::fract(progress);
        // Progress 0.5 and 1.5 both give 0.5, once going and once coming back.
        case WrapMode::PingPong: return 1 - std::abs(1 - glm::mod(progress, 2.f));
        case WrapMode::Once: break;
    }
    return std::clamp(progress, 0.f, 1.f);
}

}  // namespace

Animator& Animator::addState(std::string name, Clip clip) {
    states_.emplace(std::move(name), std::move(clip));
    return *this;
}

void Animator::play(std::string_view state, std::optional<WrapMode> wrapMode) {
    const auto found = states_.find(state);
    if (found == states_.end()) {
        reportError("The animator of " + node().name() + " has no state \"" + std::string{state} + '"');
        return;
    }
    const Clip& clip = found->second;
    // Entries of a map stay where they are, so states added later do not upset this pointer.
    playing_ = &*found;
    wrapMode_ = wrapMode.value_or(clip.wrapMode);
    progress_ = 0;
    if (clip.pose) clip.pose(0);
}

void Animator::eachFrame() {
    if (playing_ == nullptr) return;
    const Clip& clip = playing_->second;
    const FrameTime& time = engine().time();
    const float seconds = speed * (ignoresTimeScale ? time.unscaledDelta : time.delta);
    progress_ += clip.duration > 0 ? seconds / clip.duration : 1;

    if (wrapMode_ != WrapMode::Once) {
        // There and back, so that an endless clip keeps its precision.
        progress_ = glm::mod(progress_, 2.f);
    } else if (progress_ >= 1) {
        // Before the last pose, so that a pose that plays another state is not stopped again.
        stop();
    }
    if (clip.pose) clip.pose(shareAt(progress_, wrapMode_));
}

}  // namespace ombrila
