#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/tween.h"

namespace ombrila {

enum class Callbacks { Skip, Run };
enum class Reach { NodeOnly, WithChildren };

/// The running tweens. Their callbacks may start, stop and complete any of them.
class Tweens {
public:
    Tween& start(Node& owner, Ease ease, std::optional<std::string> name);
    void advance(float scaledSeconds, float unscaledSeconds);

    void complete(TweenId id, Callbacks callbacks);
    void stopNamed(const Node& node, Reach reach);
    void stopNamed(std::string_view name);
    void clear() { running_.clear(); }

private:
    friend class Tween;

    void stopWobble(const Tween& newer, Tween::Wobble kind);
    template <class Visit>
    void forEachLive(const Visit& visit);

    std::vector<std::unique_ptr<Tween>> running_;
};

// A tween is of one of two kinds, which differ in how they are ended early.

/// One that is ended through its id, by a jump to its end. Eases with OutQuad by default.
Tween& tween(Node& owner);
void completeTweens(TweenId id, Callbacks callbacks = Callbacks::Skip);

/// One that is stopped where it is, through its node or its name. Eases with OutExpo by default.
Tween& namedTween(Node& owner, std::string name = {});
void stopTweens(const Node& node, Reach reach = Reach::NodeOnly);
void stopTweens(std::string_view name);

}  // namespace ombrila
