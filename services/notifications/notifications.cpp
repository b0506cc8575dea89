/*
 * Plans local notifications around the app's focus. When the game starts or regains focus, it asks
 * the module whether a notification opened it, cancels what is pending and rebuilds its table;
 * when focus is lost, it works out the wait of each entry and hands those that are due to the
 * subclass for scheduling. An opening that comes before the game has started is kept for
 * `checkNotificationForLater`. The type id travels inside the payload and is read back on opening.
 */
#include "services/notifications/notifications.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/core/data/json_text.h"
#include "framework/core/game_settings.h"
#include "framework/core/jobs/frame_timer.h"
#include "framework/core/kpx.h"
#include "framework/core/log/attempt.h"
#include "framework/core/save/savable_game_config.h"
#include "framework/core/utils/strings.h"
#include "framework/core/utils/utils.h"
#include "services/analytics/analytics.h"

namespace ombrila {
namespace {

using Seconds = std::chrono::seconds;

constexpr int kTwoDaysInSeconds = 48 * 60 * 60;
constexpr int kMorningHour = 8;
constexpr int kClickDelayMs = 1000;
constexpr int kUnknownType = -1;

}  // namespace

std::string KPXLocalNotificationsBase::toJSONString(const NotificationData& userData) {
    std::string text;
    // If `dump` fails, as it does on invalid UTF-8, the text stays empty.
    attempt("Error in KPXLocalNotifications toJSONString", [&] { text = Json(userData).dump(); });
    return text;
}

void KPXLocalNotifications::onStart() {
    baseModule->onStart();
    onLocalNotificationCheck(baseModule->appWasOpenFromNotification());
    // The game starts with the focus, so it is not told of having gained it.
    registerNotifications();
}

void KPXLocalNotifications::whenFocused(bool hasFocus) {
    if (!canShowNotification()) return;
    if (hasFocus) {
        onLocalNotificationCheck(baseModule->appWasOpenFromNotification());
        registerNotifications();
    } else {
        updateLocalNotification();
        if (!KPX::isRelease()) addTestNotification();
    }
}

void KPXLocalNotifications::registerNotifications() {
    // The table is built anew each time, so no entry of an earlier round remains.
    notificationDictionary.clear();
    addAllNotifications();
}

void KPXLocalNotifications::onLocalNotificationCheck(const std::string& wasOpenFromNotify) {
    if (!KPX::isRelease()) KPX::i("NOTIFICATION: " + wasOpenFromNotify);
    if (!wasOpenFromNotify.empty()) {
        const int id = loadNotificationType(wasOpenFromNotify);
        const bool isGameStarted = KPXGameSettings::isGameStarted;
        KPX::i(fmt::format("Open via local notification with id: {} isGameStarted: {}", id,
                           textForm(isGameStarted)));
        KPXAnalytics::trackIfPresent("notification_open_via_" + std::to_string(id));
        if (!isGameStarted) {
            KPX::i("Game is not open - adding for a later opening");
            notificationForLater = wasOpenFromNotify;
            // Leaves before the cancelling below, which is then up to the later check.
            return;
        }
        KPXSyncThread::onPostStart(kClickDelayMs, whileAlive(*this, [this, wasOpenFromNotify, id] {
                                       handleNotificationClicked(wasOpenFromNotify, id);
                                   }));
    }
    cancelAllNotifications();
}

void KPXLocalNotifications::checkNotificationForLater() {
    // The stored payload is taken out before the call, which may store it again if the game has
    // still not started.
    onLocalNotificationCheck(std::exchange(notificationForLater, {}));
}

// This is more than a question: with notifications turned off, asking also cancels those already
// planned.
bool KPXLocalNotifications::canShowNotification() {
    if (!KPX::instance()) return false;
    if (KPX::conf()->isNotification) return true;
    cancelAllNotifications();
    return false;
}

void KPXLocalNotifications::updateLocalNotification() {
    if (!canShowNotification()) return;
    const std::int64_t now = KPXUtils::getTimeInMinutesAsInt();
    for (const auto& [id, minutesUntilDue] : notificationDictionary) {
        const std::chrono::minutes wait{getTimeIfItIsNightTime(now, minutesUntilDue(now))};
        // A wait of 0 or less means not due and is skipped. Others are passed on in seconds: 2880
        // minutes become 172800.
        if (wait.count() > 0) updateLocalNotificationShow(id, Seconds{wait}.count());
    }
}

void KPXLocalNotifications::scheduleNotification(int toShowTimeInSeconds, const std::string& title,
                                                 const std::string& text, int notifyId,
                                                 NotificationData userData) {
    if (!canShowNotification()) return;
    baseModule->sendNotification(title, text, Seconds{toShowTimeInSeconds}, notifyId,
                                 attachToCustomData(notifyId, std::move(userData)), SMALL_ICON, LARGE_ICON);
}

void KPXLocalNotifications::scheduleNotificationRepeating(int firstTriggerInSeconds, int intervalSeconds,
                                                          const std::string& title, const std::string& text,
                                                          int notifyId, NotificationData userData) {
    if (!canShowNotification()) return;
    baseModule->sendRepeatNotification(title, text, Seconds{firstTriggerInSeconds}, Seconds{intervalSeconds},
                                       notifyId, attachToCustomData(notifyId, std::move(userData)),
                                       SMALL_ICON, LARGE_ICON);
}

void KPXLocalNotifications::scheduleNotificationRepeatingDefaultDaily(const std::string& title,
                                                                      const std::string& text, int notifyId,
                                                                      NotificationData userData) {
    scheduleNotificationRepeating(kTwoDaysInSeconds, kTwoDaysInSeconds, title, text, notifyId,
                                  std::move(userData));
}

// Moves a notification due before 8 in the morning forward by whole hours, keeping its minutes.
// With `nowTime` 1400 and `timeLeft` 240 the sum is 1640 minutes, which is hour 27 and so hour 3
// of the day. Five hours are added, and the result of 540 falls at 8:20.
std::int64_t KPXLocalNotifications::getTimeIfItIsNightTime(std::int64_t nowTime, std::int64_t timeLeft) {
    // Keeps a wait that means not due from being made positive by the added hours.
    if (timeLeft <= 0) return timeLeft;
    const std::int64_t hour = (nowTime + timeLeft) / 60 % 24;
    return hour < kMorningHour ? timeLeft + (kMorningHour - hour) * 60 : timeLeft;
}

NotificationData KPXLocalNotifications::attachToCustomData(int id, NotificationData userData) {
    // Replaces any entry the caller gave under this key, since `loadNotificationType` reads the id
    // from it.
    userData[NOTIFICATION_TYPE] = std::to_string(id);
    return userData;
}

std::optional<NotificationData> KPXLocalNotifications::fromNotificationStringToDict(
    const std::string& payload) {
    std::optional<NotificationData> data;
    if (payload.empty()) return data;
    attempt("Error in KPXLocalNotifications fromStringToDictionary", [&] {
        const Json parsed = parseJson(payload);
        // Throws for JSON that is not an object. As the map is created only afterwards, the result
        // then stays without a value, while an empty object gives an empty map.
        const auto& members = parsed.get_ref<const Json::object_t&>();
        data.emplace();
        for (const auto& [key, value] : members) {
            // Members of other kinds are left out, not converted.
            if (value.is_string()) data->emplace(key, value.get<std::string>());
        }
    });
    return data;
}

int KPXLocalNotifications::loadNotificationType(const std::string& payload) {
    // Reading through `[]` adds a missing entry, hence the changeable local copy. An id of 10,
    // written as "10", comes back as 10; text that is no number gives -1.
    NotificationData data = fromNotificationStringToDict(payload).value_or(NotificationData{});
    return strings::toNumber<int>(data[NOTIFICATION_TYPE]).value_or(kUnknownType);
}

}  // namespace ombrila
