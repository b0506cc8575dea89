#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/singleton.h"
#include "services/notifications/notifications_module.h"

namespace ombrila {

/// From the time, in minutes since 2010, to the minutes until a notification is due; 0 for none.
using LocalNotifyCheckingDelegate = std::function<std::int64_t(std::int64_t now)>;

/// Plans the game's reminders when it loses the focus and cancels them when it has it again, as
/// far as the player's switch allows. Main thread only.
class KPXLocalNotifications : public KPXSingletonBase<KPXLocalNotifications> {
public:
    static constexpr const char* NOTIFICATION_TYPE = "notify_type";
    static constexpr const char* SMALL_ICON = "icon_0";
    static constexpr const char* LARGE_ICON = "icon_1";

    static KPXLocalNotifications* localNotification() { return Instance(); }

    void onStart() override;

    /// Handles the notification that opened the game, if any, and cancels those pending.
    void onLocalNotificationCheck(const std::string& wasOpenFromNotify);
    /// The same for the notification that came before the game had started.
    void checkNotificationForLater();
    /// Cancels the pending ones when the answer is no.
    bool canShowNotification();
    /// Plans every registered notification.
    void updateLocalNotification();
    void cancelAllNotifications() { baseModule->onCancelAllNotifications(); }

    void scheduleNotification(int toShowTimeInSeconds, const std::string& title, const std::string& text,
                              int notifyId, NotificationData userData = {});
    void scheduleNotificationRepeating(int firstTriggerInSeconds, int intervalSeconds,
                                       const std::string& title, const std::string& text, int notifyId,
                                       NotificationData userData = {});
    /// Every second day, from two days on.
    void scheduleNotificationRepeatingDefaultDaily(const std::string& title, const std::string& text,
                                                   int notifyId, NotificationData userData = {});

    /// Lengthens a wait, in minutes, that would end before 8 in the morning, UTC.
    static std::int64_t getTimeIfItIsNightTime(std::int64_t nowTime, std::int64_t timeLeft);
    static NotificationData attachToCustomData(int id, NotificationData userData);
    /// The members that are texts; nothing for a payload that is empty or no JSON object.
    static std::optional<NotificationData> fromNotificationStringToDict(const std::string& payload);
    /// -1 when the payload names no kind.
    static int loadNotificationType(const std::string& payload);

protected:
    /// Fills `notificationDictionary`.
    virtual void addAllNotifications() {}
    virtual void updateLocalNotificationShow(int /*notifyId*/, std::int64_t /*secondsLeftToShow*/) {}
    virtual void handleNotificationClicked(const std::string& /*notification*/, int /*notifyId*/) {}
    virtual void addTestNotification() {}

    void whenFocused(bool hasFocus) override;

    std::unique_ptr<KPXLocalNotificationsBase> baseModule;
    std::map<int, LocalNotifyCheckingDelegate> notificationDictionary;

private:
    void registerNotifications();

    std::string notificationForLater;
};

}  // namespace ombrila
