#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ombrila {

/// Names and values, in the order in which they are sent. A name may come twice.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

/// Where events end up, and the crash reporter beside it.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void logEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void setCollectionEnabled(bool isEnabled) = 0;
    virtual void setCrashReportUser(const std::string& userId) = 0;
};

}  // namespace ombrila
