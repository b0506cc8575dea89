#pragma once

#include <cstdint>
#include <string>

#include "engine/base/handle.h"

namespace ombrila {

class CoinCounter;

/// All that the rules and the loader need of the screens and the services above them.
class RuleScreens {
public:
    /// Moves the loading screen's bar one step on.
    virtual void updateProgress() = 0;
    /// A dialog with one button. `onClosed` may be empty.
    virtual void showMessage(const std::string& text, Action onClosed) = 0;
    /// Opens the shop for a player who is short of coins. The counter may be null.
    virtual void offerCoins(CoinCounter* counter) = 0;
    /// Counts the display down by coins that were just paid.
    virtual void showCoinsSpent(CoinCounter& counter, std::int64_t amount) = 0;
    /// Shows the reward panel, with no rewards in it.
    virtual void showRewardReveal() = 0;
    /// The zones were loaded: fetches the pictures of those reached that are missing.
    virtual void fetchMissingBackgrounds() = 0;
    virtual void trackTutorial(const std::string& step) = 0;

protected:
    ~RuleScreens() = default;
};

}  // namespace ombrila
