/*
 * Passes log lines to the console first and then to the log file under a short prefix. Debug, info
 * and warning lines go through the level check in `logAt`; errors and exceptions go round it. The
 * underscored methods write the file part alone.
 */
#include "framework/core/log/log_controller.h"

#include <string>

#include "engine/base/run_end.h"
#include "framework/core/files/files_utils.h"
#include "framework/core/log/console.h"
#include "framework/core/utils/text_form.h"

namespace ombrila {
namespace {

const OnRunEnd resetLevel{[] { KPXLogController::logLevel = KPXLogLevel::Info; }};

void addEntry(std::string_view prefix, std::string_view text) {
    // The entry waits in a buffer, which is written out when a later entry finds at least 512
    // bytes there, or on a forced write or flush.
    KPXFilesUtils::attachToLog(std::string(prefix).append(text));
}

void logAt(KPXLogLevel level, LogType type, std::string_view prefix, std::string_view text) {
    // At Info (3), a Debug line (4) is dropped and a Warning (2) passes; Disabled (0) drops all
    // three kinds.
    if (KPXLogController::logLevel < level) return;
    console::write(type, text);
    addEntry(prefix, text);
}

}  // namespace

void KPXLogController::logd(std::string_view logText) {
    logAt(KPXLogLevel::Debug, LogType::Log, "D: ", logText);
}

void KPXLogController::logi(std::string_view logText) {
    logAt(KPXLogLevel::Info, LogType::Log, "I: ", logText);
}

void KPXLogController::logw(std::string_view logText) {
    logAt(KPXLogLevel::Warning, LogType::Warning, "W: ", logText);
}

void KPXLogController::loge(std::string_view logText) {
    console::write(LogType::Warning, logText);
    _loge(logText);
}

void KPXLogController::logexc(const std::exception* e, std::string_view text) {
    if (text.empty()) return;
    console::write(LogType::Error, text);
    _logexc(e, text);
}

void KPXLogController::_logw(std::string_view logText) {
    addEntry("W: ", logText);
}

void KPXLogController::_loge(std::string_view logText) {
    addEntry("E: ", logText);
}

void KPXLogController::_logexc(const std::exception* e, std::string_view text) {
    // Must come before `typeid(*e)`, which throws on a null pointer. A call turned away here is
    // not counted either.
    if (!e || text.empty()) return;
    ++exceptionsLogged;
    addEntry("EXC: ", std::string(text) + "\n" + e->what());
    // An exception carries no stack trace; its class is the nearest clue to where it came from.
    addEntry("EXC: ", typeName(typeid(*e)));
}

}  // namespace ombrila
