#pragma once

#include <exception>
#include <string_view>

#include "framework/core/log/log_controller.h"

namespace ombrila {

/// Runs `work` and returns whether it got through. If it throws, logs the exception under `failure`.
template <class Work>
bool attempt(std::string_view failure, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        KPXLogController::logexc(&error, failure);
        return false;
    }
}

}  // namespace ombrila
