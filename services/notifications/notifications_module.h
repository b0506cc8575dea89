/*
 * Separates the game's reminder logic from the platform: an abstract module takes wording, timings
 * and data, and its one implementation here hands them to a `NotificationService`. One-off and
 * repeating notifications both end in the same `send` call, with the data turned into JSON text as
 * the payload. That text returns through `appWasOpenFromNotification` when a notification opens
 * the game.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "services/notifications/notification_service.h"

namespace ombrila {

/// What a notification carries back into the game.
using NotificationData = std::map<std::string, std::string>;

/// The module behind `KPXLocalNotifications`.
class KPXLocalNotificationsBase {
public:
    using Seconds = std::chrono::seconds;

    // Virtual because `KPXLocalNotifications` owns its module through a pointer to this base.
    virtual ~KPXLocalNotificationsBase() = default;

    virtual void onStart() = 0;
    virtual void onCancelAllNotifications() = 0;
    /// The payload of the notification that opened the game; else empty.
    virtual std::string appWasOpenFromNotification() = 0;
    virtual void sendRepeatNotification(const std::string& title, const std::string& text, Seconds startTime,
                                        Seconds repeatTime, std::int64_t notifyId,
                                        const NotificationData& userData, const std::string& smallIcon,
                                        const std::string& largeIcon) = 0;
    virtual void sendNotification(const std::string& title, const std::string& text, Seconds startTime,
                                  int notifyId, const NotificationData& userData,
                                  const std::string& smallIcon, const std::string& largeIcon) = 0;

    /// Empty when the data is not UTF-8.
    static std::string toJSONString(const NotificationData& userData);
};

/// Binds to the platform's notifications, where the id travels only in the payload.
class ServicesLocalNotifyBase final : public KPXLocalNotificationsBase {
public:
    // Takes ownership; the service lives as long as this module and must not be null, since no
    // call below tests it.
    explicit ServicesLocalNotifyBase(std::unique_ptr<NotificationService> service)
        : service_(std::move(service)) {}

    // Starting and cancelling are the same service call and differ only in the flag, so swapping
    // the two values would swap their effects.
    void onStart() override { service_->initialize(false); }
    void onCancelAllNotifications() override { service_->initialize(true); }
    std::string appWasOpenFromNotification() override { return service_->openingPayload(); }
    void sendRepeatNotification(const std::string& title, const std::string& text, Seconds startTime,
                                Seconds repeatTime, std::int64_t /*notifyId*/,
                                const NotificationData& userData, const std::string& smallIcon,
                                const std::string& largeIcon) override {
        // The id is dropped here, so a caller that wants it back on opening must have put it into
        // `userData` beforehand. Data that is not UTF-8 gives an empty payload, and the
        // notification is still sent.
        service_->send({title, text, startTime, repeatTime, smallIcon, largeIcon, toJSONString(userData)});
    }
    void sendNotification(const std::string& title, const std::string& text, Seconds startTime, int notifyId,
                          const NotificationData& userData, const std::string& smallIcon,
                          const std::string& largeIcon) override {
        // The empty braces are a repeat time of zero seconds, which marks a notification that
        // comes once.
        sendRepeatNotification(title, text, startTime, {}, notifyId, userData, smallIcon, largeIcon);
    }

private:
    std::unique_ptr<NotificationService> service_;
};

}  // namespace ombrila
