#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "services/analytics/analytics_service.h"

namespace ombrila {

/// A back end of `KPXAnalytics`.
class KPXBaseGameAnalytics {
public:
    virtual ~KPXBaseGameAnalytics() = default;

    virtual void updateTrackingStatus(bool canTrack) = 0;
    virtual void printInfo() {}
    virtual void logEvent(const std::string& name, const EventParameters& parameters = {}) = 0;
    /// These two send an event at most once in a UTC day.
    virtual void logEventDailyUnique(const std::string& name, const EventParameters& parameters) = 0;
    virtual void logEventUnique(const std::string& name) = 0;
    virtual void logSuccessWatchingRewardAds(const std::string& placement) = 0;
    virtual void logInterstitialAds(const std::string& placement) = 0;
    virtual bool canSendEvent() const;

    /// "A-b c.d" becomes "a_b_cd".
    static std::string convertEventName(std::string_view name);
    static bool canSendEventToday(const std::string& name);
    static EventParameters getDefaultParameters();
};

/// Sends to the analytics service that comes with the cloud, once that is ready.
class CloudGameAnalytics final : public KPXBaseGameAnalytics {
public:
    explicit CloudGameAnalytics(std::unique_ptr<AnalyticsService> service) : service_(std::move(service)) {}

    void updateTrackingStatus(bool canTrack) override;
    void printInfo() override;
    void logEvent(const std::string& name, const EventParameters& parameters = {}) override;
    void logEventDailyUnique(const std::string& name, const EventParameters& parameters) override;
    void logEventUnique(const std::string& name) override { logEventDailyUnique(name, {}); }
    void logSuccessWatchingRewardAds(const std::string& placement) override;
    void logInterstitialAds(const std::string& placement) override;
    bool canSendEvent() const override;

private:
    /// Under the name as it stands.
    void send(const std::string& name, const EventParameters& parameters);

    std::unique_ptr<AnalyticsService> service_;
};

}  // namespace ombrila
