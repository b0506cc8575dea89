#pragma once

#include <chrono>
#include <string>

namespace ombrila {

struct Notification {
    std::string title;
    std::string text;
    std::chrono::seconds delay{};
    /// Zero for one that is shown once.
    std::chrono::seconds repeatInterval{};
    std::string smallIcon;
    std::string largeIcon;
    std::string payload;
};

/// The platform's local notifications.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void initialize(bool cancelPending) = 0;
    virtual void send(const Notification& notification) = 0;
    /// The payload of the notification through which the game was opened; else empty.
    virtual std::string openingPayload() = 0;
};

}  // namespace ombrila
