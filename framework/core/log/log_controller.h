#pragma once

#include <atomic>
#include <exception>
#include <string_view>

namespace ombrila {

enum class KPXLogLevel { Disabled = 0, Error = 1, Warning = 2, Info = 3, Debug = 4, Verbose = 5 };

/// Filters lines by level, and passes them to the console and the log file. Errors and exceptions
/// pass at every level. Any thread. Most code logs through `KPX::i` and its kin.
class KPXLogController {
public:
    static inline std::atomic<KPXLogLevel> logLevel = KPXLogLevel::Info;
    /// In this process. A sound run logs none.
    static inline std::atomic<int> exceptionsLogged = 0;

    static void logd(std::string_view logText);
    static void logi(std::string_view logText);
    static void logw(std::string_view logText);
    static void loge(std::string_view logText);
    /// Without an exception only the console gets the text; without a text nothing is logged.
    static void logexc(const std::exception* e, std::string_view text);

    // To the file only.

    static void _logw(std::string_view logText);
    static void _loge(std::string_view logText);
    static void _logexc(const std::exception* e, std::string_view text);
};

}  // namespace ombrila
