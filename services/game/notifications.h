#pragma once

#include "services/module_factory.h"
#include "services/notifications/notifications.h"

namespace ombrila {

/// The game's one reminder: come back, every second day, with one of many texts.
class GCLocalNotifications : public KPXLocalNotifications {
public:
    enum GCNotificationType { DailyComeBack = 10, Unknown = -1 };

    explicit GCLocalNotifications(ModuleFactory<NotificationService> makeService)
        : makeService_(std::move(makeService)) {}

    static std::int64_t calculateNotificationForDailyComeBack(std::int64_t now);
    static std::int64_t calculateNotificationForFullLife(std::int64_t /*now*/) { return 0; }
    /// The number of one of the texts.
    static int randNotifyID();

protected:
    void attachBase() override;
    void addAllNotifications() override;
    void updateLocalNotificationShow(int notifyId, std::int64_t secondsLeftToShow) override;
    void addTestNotification() override;

private:
    ModuleFactory<NotificationService> makeService_;
};

}  // namespace ombrila
