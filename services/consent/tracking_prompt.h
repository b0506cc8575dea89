#pragma once

#include <functional>

namespace ombrila {

/// The platform's own question whether the player may be tracked.
class TrackingPrompt {
public:
    virtual ~TrackingPrompt() = default;

    /// Asks the first time, and from then on repeats that answer at once. Main thread only.
    virtual void request(std::function<void(bool isAllowed)> answered) = 0;
    /// The player changed the answer in the game. A platform that alone may change it ignores this.
    virtual void revise(bool /*isAllowed*/) {}
};

}  // namespace ombrila
