/*
 * Supplies the texts and the timing for the notification base class. It adds one entry to the
 * base's table; when the base walks that table, the entry is scheduled as a repeating
 * notification, with a text picked at random at that moment. Another id would be scheduled once.
 */
#include "services/game/notifications.h"

#include "framework/core/kpx.h"
#include "framework/core/utils/utils.h"
#include "framework/ui/text/localization.h"

namespace ombrila {
namespace {

constexpr std::int64_t kComeBackMinutes = 2880;
constexpr int kTextCount = 24;
constexpr int kTestDelaySeconds = 10;

std::string title() {
    return KPXLoc::Get("notification_title_OB");
}

std::string textNumber(int number) {
    return KPXLoc::Get("notification_random", number);
}

}  // namespace

void GCLocalNotifications::attachBase() {
    baseModule = std::make_unique<ServicesLocalNotifyBase>(makeService_());
}

void GCLocalNotifications::addAllNotifications() {
    notificationDictionary[DailyComeBack] = calculateNotificationForDailyComeBack;
}

// The wait is 48 hours in minutes, whatever the time, so the base does not skip it as not due.
std::int64_t GCLocalNotifications::calculateNotificationForDailyComeBack(std::int64_t /*now*/) {
    return kComeBackMinutes;
}

int GCLocalNotifications::randNotifyID() {
    return KPXUtils::random(0, kTextCount);
}

void GCLocalNotifications::updateLocalNotificationShow(int notifyId, std::int64_t secondsLeftToShow) {
    const std::string text = textNumber(randNotifyID());
    if (notifyId == DailyComeBack) {
        // The wait passed in goes unused here, because this helper sets its own first delay and
        // interval.
        scheduleNotificationRepeatingDefaultDaily(title(), text, notifyId);
    } else {
        scheduleNotification(static_cast<int>(secondsLeftToShow), title(), text, notifyId);
    }
}

void GCLocalNotifications::addTestNotification() {
    if (!KPX::isDeveloperVersion()) return;
    const int number = randNotifyID();
    scheduleNotification(kTestDelaySeconds, title(), textNumber(number), number,
                         {{"type", "someType"}, {"var", "sdfsdf"}});
}

}  // namespace ombrila
