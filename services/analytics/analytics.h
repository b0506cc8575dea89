#pragma once

#include <memory>
#include <string>

#include "framework/core/singleton.h"
#include "services/analytics/game_analytics.h"
#include "services/module_factory.h"

namespace ombrila {

/// Where every part of the game sends its events. They leave only from a release build whose
/// cloud is ready; any other is dropped. Main thread only.
class KPXAnalytics : public KPXSingletonBase<KPXAnalytics> {
public:
    /// Without a service it ignores every event.
    explicit KPXAnalytics(ModuleFactory<AnalyticsService> makeService = {})
        : makeService_(std::move(makeService)) {}

    static KPXAnalytics* analytics() { return Instance(); }
    /// `track`, in a scene that may have no analytics.
    static void trackIfPresent(const std::string& eventName);

    virtual void track(const std::string& eventName, const EventParameters& additionalParameters = {});
    virtual void logAdsImpression(const EventParameters& adParameters);
    virtual EventParameters getDefaultParameters() const;

    /// These two also count the ad as watched, whether or not events leave.
    void logRewardAds(const std::string& placement);
    void logInterstitialAds(const std::string& placement);
    /// Sends its event once in the life of a save.
    void logFirstStartGame();
    void updateTrackingStatus(bool canTrack);

    std::unique_ptr<KPXBaseGameAnalytics> cloudAnalytics;

protected:
    void attachBase() override;

private:
    ModuleFactory<AnalyticsService> makeService_;
};

}  // namespace ombrila
