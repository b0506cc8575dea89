#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/tween/ease.h"

namespace ombrila {

class Graphic;
class Node;

using TweenId = std::int64_t;

enum class Loop { None, Restart, PingPong };

/// Changes over time, described by chaining: steps, which run one after the other, and options.
///     tween(card).scaleTo({1, 1}, 0.3f).ease(Ease::OutQuart).unscaled().id(AnimID()).onComplete(done);
/// It first moves in the next pass over the tweens, runs in scaled time unless told otherwise, and
/// ends silently with its node. Keep the reference only for the chain.
class Tween {
public:
    Tween(Node& owner, Ease ease, std::optional<std::string> name);

    // Steps. Those named "to" start from the value that they find when they begin.

    Tween& value(float from, float to, float seconds, std::function<void(float)> apply);
    /// The node's local position.
    Tween& moveTo(Vec2 position, float seconds);
    Tween& moveToWorld(Vec2 position, float seconds);
    Tween& scaleTo(Vec2 scale, float seconds);
    /// The node's group opacity.
    Tween& fadeTo(float opacity, float seconds);
    Tween& colorTo(Graphic& graphic, Color color, float seconds);
    Tween& alphaTo(Graphic& graphic, float alpha, float seconds);
    /// A springy swell of the scale, and a tremble of the position (in world units). Each ends
    /// where it began, also when it is stopped or another of its kind starts on the node. Fewer
    /// swings make a slower shake, which is easier to follow.
    Tween& punchScale(Vec2 amount, float seconds);
    Tween& shakePosition(Vec2 amount, float seconds, float halfSwings = 7);
    Tween& wait(float seconds);
    Tween& call(Action action);

    // Options.

    /// The ease of the last step so far, and of those that follow.
    Tween& ease(Ease ease);
    /// Before the first pass only.
    Tween& delay(float seconds);
    Tween& id(TweenId id);
    Tween& unscaled();
    /// Without a count of passes it loops until it is stopped.
    Tween& loop(Loop kind, std::optional<int> passes = std::nullopt);
    Tween& onComplete(Action action);

private:
    friend class Tweens;

    enum class Wobble { None, Punch, Shake };
    /// Sets the changed value for a share of the way.
    using Apply = std::function<void(float share)>;

    struct Step {
        float seconds = 0;
        Ease ease = Ease::Linear;
        /// Reads the starting value; called when the step first begins.
        std::function<Apply()> begin;
        Apply apply;
        Action action;
        Wobble wobble = Wobble::None;
    };

    Tween& add(float seconds, std::function<Apply()> begin);
    Tween& addWobble(Wobble kind, float seconds, std::function<Apply()> begin);
    bool isLive() const { return !isEnded_ && owner_; }
    void advance(float seconds);
    void show(Step& step, float share);
    Step& currentStep() { return steps_[isBackward_ ? steps_.size() - 1 - stepIndex_ : stepIndex_]; }
    bool beginNextPass();
    void complete(bool withCallbacks);
    void stop();
    bool isWobbling(Wobble kind);

    Handle<Node> owner_;
    std::optional<std::string> name_;
    std::optional<TweenId> id_;
    std::vector<Step> steps_;
    Action onComplete_;
    Ease ease_;
    Loop loop_ = Loop::None;
    std::optional<int> passesLeft_;
    std::size_t stepIndex_ = 0;
    /// Negative during the delay.
    float timeInStep_ = 0;
    bool isBackward_ = false;
    bool isUnscaled_ = false;
    bool isEnded_ = false;
};

}  // namespace ombrila
