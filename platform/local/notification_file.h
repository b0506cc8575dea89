#pragma once

#include <filesystem>

#include "services/notifications/notification_service.h"

namespace ombrila {

/// Keeps the planned notifications as a JSON array in a file, which is there only while some are
/// pending. Nothing delivers them, so none ever opens the game.
class NotificationFile final : public NotificationService {
public:
    static constexpr const char* kFileName = "notifications.json";

    explicit NotificationFile(std::filesystem::path file) : file_(std::move(file)) {}

    void initialize(bool cancelPending) override;
    void send(const Notification& notification) override;
    std::string openingPayload() override { return {}; }

private:
    std::filesystem::path file_;
};

}  // namespace ombrila
