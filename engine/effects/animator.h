#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace ombrila {

/// What a clip does at its end.
enum class WrapMode { Once, Loop, PingPong };

/// A motion, as a function of how far along it is.
struct Clip {
    float duration = 1;
    WrapMode wrapMode = WrapMode::Once;
    /// Puts things where they are at a share of the duration, from 0 to 1.
    std::function<void(float share)> pose;
};

/// Plays one of its named states at a time, each a clip. Deactivating it stops it.
class Animator final : public Component {
public:
    float speed = 1;
    bool ignoresTimeScale = false;

    /// A name that is taken keeps its first clip.
    Animator& addState(std::string name, Clip clip);

    /// Plays a state from its start, with the clip's own wrap mode unless one is given. An unknown
    /// name is reported and changes nothing.
    void play(std::string_view state, std::optional<WrapMode> wrapMode = {});
    /// Leaves things as they are.
    void stop() { playing_ = nullptr; }

    bool isPlaying() const { return playing_ != nullptr; }
    /// The state being played; empty when there is none.
    std::string_view state() const { return playing_ ? playing_->first : std::string_view{}; }

private:
    using States = std::map<std::string, Clip, std::less<>>;

    void whenDisabled() override { stop(); }
    void eachFrame() override;

    States states_;
    const States::value_type* playing_ = nullptr;
    WrapMode wrapMode_ = WrapMode::Once;
    /// In runs of the clip.
    float progress_ = 0;
};

}  // namespace ombrila
