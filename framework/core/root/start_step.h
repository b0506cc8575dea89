#pragma once

#include <exception>
#include <utility>

#include "engine/base/handle.h"

namespace ombrila {

/// One step of start-up.
struct KPXActionStartScript {
    KPXActionStartScript(Action action, bool onMainThread, bool waits)
        : actionToDo(std::move(action)),
          isMainThread(onMainThread),
          needWaitForFinish(onMainThread || waits) {}

    Action actionToDo;
    bool isMainThread;
    bool needWaitForFinish;
};

/// Thrown by a step to stop start-up.
class ForceEndStartException : public std::exception {
public:
    const char* what() const noexcept override { return "A start step ended start-up"; }
};

}  // namespace ombrila
