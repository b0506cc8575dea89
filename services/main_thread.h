#pragma once

#include "engine/base/handle.h"
#include "framework/core/kpx.h"

namespace ombrila {

/// Wraps a callback for a platform module. Whatever thread calls it, it runs in the next frame on
/// the main thread, with copies of the arguments, and only if `owner` is still there.
template <class Callback>
auto onMainThread(const Mortal& owner, Callback callback) {
    return [guardedCallback = whileAlive(owner, std::move(callback))](auto... arguments) {
        KPX::runOnMain([call = guardedCallback, arguments...]() mutable { call(arguments...); });
    };
}

}  // namespace ombrila
