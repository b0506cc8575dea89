/*
 * Sends console lines to one current handler, which is the standard error stream unless another
 * was set. A single lock covers the choice of handler, the on/off switch and the handler's call
 * itself, so `setHandler` waits for a call running on another thread to end.
 */
#include "framework/core/log/console.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "engine/base/run_end.h"

namespace ombrila::console {
namespace {

class StandardError final : public KPXLogHandler {
    void LogFormat(LogType /*logType*/, std::string_view text) override {
        // The line end is joined on first, so that text and line end go out in a single `fwrite`.
        const std::string line = std::string(text) + '\n';
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    void LogException(const std::exception& error) override { LogFormat(LogType::Exception, error.what()); }
};

/// Recursive, because a handler may write the log file, which reports its failures here.
std::recursive_mutex mutex;
StandardError standardError;
KPXLogHandler* currentHandler = &standardError;
bool isOn = true;

const OnRunEnd switchOnAgain{[] { isOn = true; }};

}  // namespace

void write(LogType type, std::string_view text) {
    const std::lock_guard lock{mutex};
    if (isOn) currentHandler->LogFormat(type, text);
}

void write(const std::exception& error) {
    const std::lock_guard lock{mutex};
    if (isOn) currentHandler->LogException(error);
}

void setHandler(KPXLogHandler* handler) {
    const std::lock_guard lock{mutex};
    // The pointer is never null, so `write` calls it unchecked.
    currentHandler = handler ? handler : &standardError;
}

void switchOff() {
    const std::lock_guard lock{mutex};
    isOn = false;
}

}  // namespace ombrila::console
