#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "services/ads/ad_mediation.h"

namespace ombrila {

struct Advert;

/// Ad mediation without a network. It shows cards about the places of the journey on the platform's
/// layer, earns nothing, and keeps nothing about the player.
class LocalAds final : public AdMediation, public Mortal {
public:
    enum class Mode {
        Fill,
        /// Every load fails.
        NoFill,
        /// Full-screen ads load and then fail to show; the banner does not load.
        FailToDisplay
    };

    static constexpr int kStartMs = 300;
    static constexpr int kLoadMs = 400;

    /// Takes a value of the setting "ads": "fill", "no-fill" or "fail".
    static Mode modeNamed(std::string_view name);

    explicit LocalAds(Mode mode) : mode_(mode) {}

    std::string platformName() const override { return "Local"; }

    void setIsAgeRestrictedUser(bool /*isRestricted*/) override {}
    void setHasUserConsent(bool /*hasConsent*/) override {}
    void setDoNotSell(bool /*doNotSell*/) override {}
    void setUserId(const std::string& /*userId*/) override {}
    void setVerboseLogging(bool /*isVerbose*/) override {}
    void setSdkKey(const std::string& /*key*/) override {}

    void initialize(std::function<void(bool isSuccess)> onInitialized) override;
    bool isInitialized() const override { return isInitialized_; }
    void setListener(std::function<void(const AdEvent&)> listener) override {
        listener_ = std::move(listener);
    }

    void load(KPXAdsType kind, const std::string& unit) override;
    bool isReady(KPXAdsType kind, const std::string& unit) const override;
    void show(KPXAdsType kind, const std::string& unit) override;

    void createBanner(const std::string& unit, BannerPosition position) override;
    void setBannerBackgroundColor(const std::string& unit, Color color) override;
    void showBanner(const std::string& unit) override;
    void hideBanner(const std::string& unit) override;

private:
    void after(int milliseconds, Action action);
    void send(const AdEvent& event) const;
    void present(KPXAdsType kind, const std::string& unit);
    const Advert& nextAdvert();

    Mode mode_;
    bool isInitialized_ = false;
    std::function<void(const AdEvent&)> listener_;
    std::set<std::pair<KPXAdsType, std::string>> loaded_;
    std::size_t advertsShown_ = 0;
    /// The banner's place, which holds its card once that has loaded.
    Handle<Node> banner_;
};

}  // namespace ombrila
