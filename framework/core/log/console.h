#pragma once

#include <exception>
#include <string_view>

namespace ombrila {

enum class LogType { Log, Warning, Error, Exception };

/// Takes the console's lines in place of the standard error stream, one call at a time. This one
/// drops them.
class KPXLogHandler {
public:
    virtual ~KPXLogHandler() = default;

    virtual void LogFormat(LogType /*logType*/, std::string_view /*text*/) {}
    virtual void LogException(const std::exception& /*error*/) {}
};

/// The developer's view of the run, as opposed to the log file. Any thread.
namespace console {

void write(LogType type, std::string_view text);
void write(const std::exception& error);

/// Null brings back the standard error stream. A handler is taken off before it is destroyed.
void setHandler(KPXLogHandler* handler);
/// Silences the console for the rest of the run.
void switchOff();

}  // namespace console
}  // namespace ombrila
