/*
 * Appends events to a file as JSON lines and keeps that file under a byte limit. While collection
 * is off, events are discarded, not stored for later; user and properties are written into each
 * line as they stand at that moment.
 */
#include "platform/local/analytics_file.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "framework/core/log/attempt.h"
#include "framework/core/save/json.h"
#include "framework/core/utils/utils.h"

namespace ombrila {

void AnalyticsFile::logEvent(const std::string& name, const EventParameters& parameters) {
    if (!isCollecting_) return;
    const Json event{{"time", KPXUtils::getTimeInSeconds()},
                     {"name", name},
                     {"parameters", parameters},
                     {"user", userId_},
                     {"properties", properties_}};
    // Invalid UTF-8 is replaced, because the default handler would throw on it.
    const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    // Trimming leaves less than half the limit, so a line of up to half is sure to fit afterwards.
    // A longer one is dropped.
    if (line.size() > maxBytes_ / 2) return;

    attempt("An analytics event could not be written", [&] {
        if (exists(file_) && file_size(file_) + line.size() > maxBytes_) dropOlderHalf();
        if (!appendToFile(file_, line)) throw std::runtime_error(file_.string());
    });
}

void AnalyticsFile::dropOlderHalf() const {
    const std::string lines = readFile(file_, maxBytes_ + maxBytes_ / 2).value_or("");
    // Looks for the first line end within the last half limit and keeps what follows, so no line
    // is cut. With a limit of 100 and 90 bytes read, the search starts at 40; a line end at 44
    // leaves the 45 bytes after it. Without a line end nothing is kept.
    const std::size_t lastDropped = lines.find('\n', lines.size() - std::min(lines.size(), maxBytes_ / 2));
    writeAtomically(file_, lastDropped == std::string::npos ? "" : lines.substr(lastDropped + 1));
}

}  // namespace ombrila
