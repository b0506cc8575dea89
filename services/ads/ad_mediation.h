#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/color.h"
#include "services/ads/ads_type.h"

namespace ombrila {

struct AdInfo {
    std::string networkName;
    std::string format;
    /// In US dollars.
    double revenue = 0;
    std::string revenuePrecision;
};

struct AdError {
    std::string mediatedNetworkMessage;
    std::string message;
    std::string code;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

/// Something that happened to the ad of one unit.
struct AdEvent {
    enum class Type {
        Loaded,
        LoadFailed,
        Displayed,
        DisplayFailed,
        Clicked,
        RevenuePaid,
        ReceivedReward,
        Hidden,
        Expanded,
        Collapsed
    };

    KPXAdsType kind = KPXAdsType::AdsInterstitial;
    Type type = Type::Loaded;
    std::string unit;
    std::optional<AdInfo> info;
    std::optional<AdError> error;
    AdReward reward;
};

/// The platform's ad-mediation service. Calls and events are on the main thread, and an event
/// never arrives inside the call that causes it.
class AdMediation {
public:
    enum class BannerPosition { BottomCenter };

    virtual ~AdMediation() = default;

    /// For logs and analytics.
    virtual std::string platformName() const = 0;

    virtual void setIsAgeRestrictedUser(bool isRestricted) = 0;
    virtual void setHasUserConsent(bool hasConsent) = 0;
    virtual void setDoNotSell(bool doNotSell) = 0;
    virtual void setUserId(const std::string& userId) = 0;

    virtual void setVerboseLogging(bool isVerbose) = 0;
    virtual void setSdkKey(const std::string& key) = 0;
    /// Reports once.
    virtual void initialize(std::function<void(bool isSuccess)> onInitialized) = 0;
    virtual bool isInitialized() const = 0;
    /// There is one listener; an empty one unsubscribes.
    virtual void setListener(std::function<void(const AdEvent&)> listener) = 0;

    // Interstitials and rewarded videos. A show ends with `Hidden` or `DisplayFailed`.

    virtual void load(KPXAdsType kind, const std::string& unit) = 0;
    virtual bool isReady(KPXAdsType kind, const std::string& unit) const = 0;
    virtual void show(KPXAdsType kind, const std::string& unit) = 0;

    /// Also loads it. It stays hidden until it is shown.
    virtual void createBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void setBannerBackgroundColor(const std::string& unit, Color color) = 0;
    virtual void showBanner(const std::string& unit) = 0;
    virtual void hideBanner(const std::string& unit) = 0;
};

}  // namespace ombrila
