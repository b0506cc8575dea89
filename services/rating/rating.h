#pragma once

#include <functional>

#include "engine/base/handle.h"
#include "services/module_factory.h"

namespace ombrila {

/// The store's review flow.
class RatingHelper {
public:
    virtual ~RatingHelper() = default;

    /// Calls exactly one of the three, on the main thread. The flow outlives the helper.
    virtual void onRateApp(Action rated, Action declined, Action failed) = 0;
};

/// The game's way to what only the platform's own code can do.
class KPXLibBridge {
public:
    /// Called while the scene is assembled.
    static void setRatingHelper(ModuleFactory<RatingHelper> makeHelper);

    /// Tells `delegateEnd` whether the player rated, or runs `errorDelegate`. Either may be empty.
    static void onRateApplication(std::function<void(bool)> delegateEnd, Action errorDelegate);
    static void checkAdvertisingState(const Action& end);
};

}  // namespace ombrila
