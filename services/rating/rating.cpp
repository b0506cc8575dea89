/*
 * Passes a rating request to a helper made afresh for each call by a factory the platform
 * registers. Without a factory, or when it yields nothing, the error action runs instead.
 */
#include "services/rating/rating.h"

#include "engine/base/run_end.h"

namespace ombrila {
namespace {

ModuleFactory<RatingHelper> makeRatingHelper;
const OnRunEnd forgetHelper{[] { makeRatingHelper = nullptr; }};

}  // namespace

void KPXLibBridge::setRatingHelper(ModuleFactory<RatingHelper> makeHelper) {
    makeRatingHelper = std::move(makeHelper);
}

void KPXLibBridge::onRateApplication(std::function<void(bool)> delegateEnd, Action errorDelegate) {
    // Empty callbacks become ones that do nothing, so the lambdas below can call them untested.
    if (!delegateEnd) delegateEnd = [](bool) {};
    if (!errorDelegate) errorDelegate = [] {};

    const auto helper = makeRatingHelper ? makeRatingHelper() : nullptr;
    if (!helper) return errorDelegate();
    helper->onRateApp([delegateEnd] { delegateEnd(true); }, [delegateEnd] { delegateEnd(false); },
                      std::move(errorDelegate));
}

void KPXLibBridge::checkAdvertisingState(const Action& end) {
    if (end) end();
}

}  // namespace ombrila
