/*
 * Plays one tween: `advance` spends the elapsed time on step after step, and `show` turns a share
 * of a step into a value on the node. At the end of a pass the tween loops or completes. Callbacks
 * can end the tween or destroy its node in the middle of this, so liveness is checked again after
 * them.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace ombrila {

Tween::Tween(Node& owner, Ease ease, std::optional<std::string> name)
    : owner_(owner), name_(std::move(name)), ease_(ease) {}

Tween& Tween::ease(Ease ease) {
    ease_ = ease;
    if (!steps_.empty()) steps_.back().ease = ease;
    return *this;
}

Tween& Tween::delay(float seconds) {
    // A delay of 0.5 starts the clock at -0.5, so 0.7 seconds of advancing leave 0.2 for the first
    // step.
    timeInStep_ = -std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::id(TweenId id) {
    id_ = id;
    return *this;
}

Tween& Tween::unscaled() {
    isUnscaled_ = true;
    return *this;
}

Tween& Tween::loop(Loop kind, std::optional<int> passes) {
    loop_ = kind;
    passesLeft_ = passes;
    return *this;
}

Tween& Tween::onComplete(Action action) {
    onComplete_ = std::move(action);
    return *this;
}

void Tween::show(Step& step, float share) {
    if (!owner_) return;
    // Begun once and then kept, so later passes reuse the starting value of the first.
    if (step.begin && !step.apply) step.apply = step.begin();
    if (!step.apply) return;
    const float time = isBackward_ ? 1 - share : share;
    step.apply(step.wobble == Wobble::None ? eased(step.ease, time) : time);
}

void Tween::advance(float seconds) {
    timeInStep_ += seconds;
    while (isLive() && timeInStep_ >= 0) {
        if (stepIndex_ == steps_.size()) {
            if (!beginNextPass()) complete(true);
            continue;
        }
        Step& step = currentStep();
        if (timeInStep_ < step.seconds) return show(step, timeInStep_ / step.seconds);
        // Past the step before its callbacks run, so that one which completes this tween does not repeat it.
        timeInStep_ -= std::max(step.seconds, 0.0f);
        ++stepIndex_;
        show(step, 1);
        if (step.action && isLive()) step.action();
    }
}

bool Tween::beginNextPass() {
    const bool takesTime = std::ranges::any_of(steps_, [](const Step& step) { return step.seconds > 0; });
    // The count includes the pass just ended: 3 goes to 2, 1 and 0, which makes three passes.
    // Looping steps that take no time would never leave the loop in `advance`.
    if (loop_ == Loop::None || !takesTime || (passesLeft_ && --*passesLeft_ <= 0)) return false;
    stepIndex_ = 0;
    if (loop_ == Loop::PingPong) {
        isBackward_ = !isBackward_;
    } else {
        // Rewinds from last to first, so where several steps change one value, the earliest has
        // the final say.
        for (auto step = steps_.rbegin(); step != steps_.rend() && isLive(); ++step) show(*step, 0);
    }
    return true;
}

void Tween::complete(bool withCallbacks) {
    // Set before any callback, so that one which completes tweens by id skips this one.
    isEnded_ = true;
    const auto finishPass = [&] {
        while (stepIndex_ < steps_.size()) {
            Step& step = currentStep();
            ++stepIndex_;
            show(step, 1);
            if (withCallbacks && step.action && owner_) step.action();
        }
    };
    finishPass();
    // An even count, current pass included, means that the last pass runs the other way. With 2
    // left in the forward pass, the tween finishes it and then runs back to its start.
    if (loop_ == Loop::PingPong && passesLeft_ > 0 && *passesLeft_ % 2 == 0) {
        isBackward_ = !isBackward_;
        stepIndex_ = 0;
        finishPass();
    }
    if (withCallbacks && onComplete_ && owner_) onComplete_();
}

void Tween::stop() {
    isEnded_ = true;
    if (isWobbling(Wobble::Punch) || isWobbling(Wobble::Shake)) show(currentStep(), 1);
}

bool Tween::isWobbling(Wobble kind) {
    return stepIndex_ < steps_.size() && currentStep().wobble == kind && currentStep().apply;
}

}  // namespace ombrila
