#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace ombrila {

/// Told of what went wrong where no caller could be told: a callback that threw, a picture that
/// does not exist. May be called on any thread.
using ErrorHandler = std::function<void(std::string_view what)>;

/// Replaces the handler, which at first (and again when given none) writes to stderr.
void setErrorHandler(ErrorHandler handler);
void reportError(std::string_view what);

/// Runs a callback of the game. One that throws is reported, and does not end the frame.
template <class Callback>
void guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        reportError(error.what());
    }
}

}  // namespace ombrila
