#pragma once

#include <cstdint>
#include <filesystem>
#include <map>

#include "services/analytics/analytics_service.h"

namespace ombrila {

/// Writes each event as one line of JSON, and sends it nowhere. Collection is off at first.
class AnalyticsFile final : public AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr std::size_t kUsualCap = 262'144;

    /// When the file would pass `maxBytes`, its older half goes.
    explicit AnalyticsFile(std::filesystem::path file, std::size_t maxBytes = kUsualCap)
        : file_(std::move(file)), maxBytes_(maxBytes) {}

    void logEvent(const std::string& name, const EventParameters& parameters) override;
    void setUserProperty(const std::string& name, const std::string& value) override {
        properties_[name] = value;
    }
    void setCollectionEnabled(bool isEnabled) override { isCollecting_ = isEnabled; }
    void setCrashReportUser(const std::string& userId) override { userId_ = userId; }

private:
    void dropOlderHalf() const;

    std::filesystem::path file_;
    std::size_t maxBytes_;
    std::map<std::string, std::string> properties_;
    std::string userId_;
    bool isCollecting_ = false;
};

}  // namespace ombrila
