#include "engine/base/errors.h"

#include <mutex>

#include <fmt/format.h>

namespace ombrila {
namespace {

std::mutex handlerMutex;
ErrorHandler currentHandler;

}  // namespace

void setErrorHandler(ErrorHandler handler) {
    const std::lock_guard lock{handlerMutex};
    currentHandler = std::move(handler);
}

void reportError(std::string_view what) {
    std::unique_lock lock{handlerMutex};
    const ErrorHandler handler = currentHandler;
    // Unlocked for the call, because a handler that writes a file may have an error of its own.
    lock.unlock();
    if (handler) {
        handler(what);
    } else {
        fmt::print(stderr, "{}\n", what);
    }
}

}  // namespace ombrila
