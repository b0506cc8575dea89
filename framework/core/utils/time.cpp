/*
 * Derives every time value from the engine's calendar clock, in one of two ways. Counts are the
 * distance from an epoch, cut to whole units; calendar fields and texts go through a `tm` made
 * from the seconds since 1970, in UTC or local time. Nothing is kept between calls, so two calls
 * in a row may fall on either side of a change of second or day.
 */
#include <chrono>
#include <ctime>

#include <fmt/chrono.h>

#include "engine/engine.h"
#include "framework/core/utils/utils.h"

namespace ombrila {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days k1970{};
constexpr chrono::sys_days k2010{chrono::year{2010} / 1 / 1};
constexpr int kYearOfTm = 1900;

template <class Unit>
std::int64_t since(chrono::sys_days epoch) {
    return chrono::duration_cast<Unit>(engine().clock().calendar() - epoch).count();
}

std::tm utcNow() {
    return fmt::gmtime(KPXUtils::getTimeInSeconds());
}

std::tm localNow() {
    return fmt::localtime(KPXUtils::getTimeInSeconds());
}

}  // namespace

std::int64_t KPXUtils::getTimeInMiliseconds() {
    return since<chrono::milliseconds>(k1970);
}

std::int64_t KPXUtils::getTimeInSeconds() {
    return since<chrono::seconds>(k1970);
}

std::int64_t KPXUtils::getTimeInMinutes() {
    return since<chrono::minutes>(k1970);
}

std::int64_t KPXUtils::getTimeInMilisecondsShort() {
    return since<chrono::milliseconds>(k2010);
}

int KPXUtils::getTimeInSecondsAsInt() {
    // Counting from 2010 keeps the seconds within a 32-bit int until January 2078; from 1970 they
    // would run out in 2038.
    return static_cast<int>(since<chrono::seconds>(k2010));
}

int KPXUtils::getTimeInMinutesAsInt() {
    return static_cast<int>(since<chrono::minutes>(k2010));
}

int KPXUtils::getTodaysDay() {
    // `tm_yday` starts at 0, so 1 January gives 1.
    return utcNow().tm_yday + 1;
}

std::int64_t KPXUtils::getTimeInSSinceBeginingOfTheDay() {
    const std::tm now = utcNow();
    // The added hour makes the range 3600 to 89999: 00:00:10 gives 3610.
    return (chrono::hours{now.tm_hour + 1} + chrono::minutes{now.tm_min} + chrono::seconds{now.tm_sec})
        .count();
}

int KPXUtils::getDayOfWeek() {
    return localNow().tm_wday;
}

int KPXUtils::getTodaysDate() {
    return static_cast<int>(since<chrono::days>(k1970));
}

int KPXUtils::getTodaysLocalDate() {
    const std::tm now = localNow();
    // The local calendar date is counted as if it were a UTC one, so the number changes at local
    // midnight. `tm` counts years from 1900 and months from 0, hence both corrections.
    const chrono::year_month_day date{chrono::year{now.tm_year + kYearOfTm}, chrono::month(now.tm_mon + 1),
                                      chrono::day(now.tm_mday)};
    return static_cast<int>(chrono::sys_days{date}.time_since_epoch().count());
}

std::string KPXUtils::getFormatedRightNowTime() {
    const std::tm now = localNow();
    // The hour goes in as a plain number because %H would pad it: 9, not 09.
    return fmt::format("{0:%m/%d/%Y} {1}:{0:%M:%S}", now, now.tm_hour);
}

std::string KPXUtils::getFormatedNowAsFileName() {
    return fmt::format("{:%m%d%Y_%H%M%S}", localNow());
}

std::string KPXUtils::formatDate(std::int64_t minutes) {
    return fmt::format("{:%Y-%m-%d %I:%M:%S}", fmt::localtime(minutes * 60));
}

}  // namespace ombrila
