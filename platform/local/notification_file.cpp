/*
 * Each send reads the whole JSON array back, appends one object and writes the array out again, so
 * the file itself is the only state and nothing is held in memory between calls.
 */
#include "platform/local/notification_file.h"

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "framework/core/data/json_text.h"
#include "framework/core/log/attempt.h"
#include "framework/core/save/json.h"
#include "framework/core/utils/utils.h"

namespace ombrila {
namespace {

/// A few planned notifications.
constexpr std::size_t kLargestPlan = std::size_t{1} << 20U;

}  // namespace

void NotificationFile::initialize(bool cancelPending) {
    // Without this flag the plan of an earlier run stays, and later calls of send add to it.
    // Removing a file that is not there is no error.
    if (!cancelPending) return;
    attempt("The notifications could not be cancelled", [&] { std::filesystem::remove(file_); });
}

void NotificationFile::send(const Notification& notification) {
    attempt("A notification could not be planned", [&] {
        Json planned = parseJsonOrNull(readFile(file_, kLargestPlan).value_or(""));
        // Content that is no array is dropped here and overwritten below.
        if (!planned.is_array()) planned = Json::array();
        // With the clock at 1000 and a delay of 60, dueAt becomes 1060.
        planned.push_back({{"title", notification.title},
                           {"text", notification.text},
                           {"dueAt", KPXUtils::getTimeInSeconds() + notification.delay.count()},
                           {"repeatSeconds", notification.repeatInterval.count()},
                           {"smallIcon", notification.smallIcon},
                           {"largeIcon", notification.largeIcon},
                           {"payload", notification.payload}});
        writeAtomically(file_, planned.dump(2));
    });
}

}  // namespace ombrila
