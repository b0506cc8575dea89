/*
 * Plays the part of an ad network with timers and the game's own cards. A load waits, then records
 * the kind and unit as ready and reports it; showing uses that record up and either puts an ad on
 * the platform layer or reports a failure. Results reach the caller as events through the one
 * listener, and the mode decides where the chain fails. Banners go their own way: creating one
 * also loads it, and it stays hidden until it is shown.
 */
#include "platform/local/ads/local_ads.h"

#include <algorithm>

#include "engine/engine.h"
#include "framework/core/jobs/thread.h"
#include "platform/local/ads/banner_ad.h"
#include "platform/local/ads/full_screen_ad.h"

namespace ombrila {
namespace {

using Type = AdEvent::Type;

// The reward is filled in for every kind and event type, so a listener has to go by the type to
// know whether a reward was earned.
AdEvent success(KPXAdsType kind, Type type, const std::string& unit) {
    const char* format = kind == KPXAdsType::AdsBanner   ? "BANNER"
                         : kind == KPXAdsType::AdsReward ? "REWARDED"
                                                         : "INTERSTITIAL";
    return {kind, type, unit, AdInfo{"House", format, 0, "exact"}, std::nullopt, AdReward{"video", 1}};
}

// Any type other than a failed load gets the texts for a failed display.
AdEvent failure(KPXAdsType kind, Type type, const std::string& unit) {
    const AdError error{"The setting \"ads\" asks for this failure",
                        type == Type::LoadFailed ? "No ad was found" : "The ad could not be shown",
                        type == Type::LoadFailed ? "NoFill" : "DisplayFailed"};
    return {kind, type, unit, std::nullopt, error, {}};
}

}  // namespace

// Falls back to filling for any name it does not know, a misspelt one included.
LocalAds::Mode LocalAds::modeNamed(std::string_view name) {
    if (name == "no-fill") return Mode::NoFill;
    return name == "fail" ? Mode::FailToDisplay : Mode::Fill;
}

void LocalAds::initialize(std::function<void(bool)> onInitialized) {
    after(kStartMs, [this, onInitialized = std::move(onInitialized)] {
        isInitialized_ = true;
        onInitialized(true);
    });
}

void LocalAds::load(KPXAdsType kind, const std::string& unit) {
    // Copies the kind and unit, since the caller's string may be gone when the delay ends.
    after(kLoadMs, [=, this] {
        if (mode_ == Mode::NoFill) return send(failure(kind, Type::LoadFailed, unit));
        // A set holds each pair once: two loads of the same unit report twice but allow only one
        // showing.
        loaded_.emplace(kind, unit);
        send(success(kind, Type::Loaded, unit));
    });
}

bool LocalAds::isReady(KPXAdsType kind, const std::string& unit) const {
    return std::ranges::any_of(loaded_,
                               [&](const auto& ad) { return ad.first == kind && ad.second == unit; });
}

void LocalAds::show(KPXAdsType kind, const std::string& unit) {
    // Erasing comes first, so the ad is used up even when the mode makes it fail. After one load,
    // the first call erases 1 entry and may show; a second erases 0 and reports a failure.
    const bool canShow = loaded_.erase({kind, unit}) > 0 && mode_ == Mode::Fill;
    after(0, [=, this] { canShow ? present(kind, unit) : send(failure(kind, Type::DisplayFailed, unit)); });
}

void LocalAds::present(KPXAdsType kind, const std::string& unit) {
    // Builds the event right away and stores it in the action, which can therefore run long after
    // `kind` and `unit` are gone. It does nothing if this object has died by then.
    const auto report = [&](Type type) -> Action {
        return whileAlive(*this, [this, event = success(kind, type, unit)] { send(event); });
    };
    Node& root = engine().scene().platformLayer().addChild("FullScreenAd", false).stretch();
    FullScreenAd& ad = kind == KPXAdsType::AdsReward ? buildVideoAd(root, nextAdvert())
                                                     : buildInterstitialAd(root, nextAdvert());
    ad.onWatched = report(Type::ReceivedReward);
    ad.onClosed = report(Type::Hidden);
    // Activation starts the ad, so the callbacks are set before it and the display is reported
    // after it.
    root.setActive(true);
    report(Type::Displayed)();
    report(Type::RevenuePaid)();
}

void LocalAds::createBanner(const std::string& unit, BannerPosition /*position*/) {
    // One banner exists at a time, whatever its unit. Its predecessor goes first, and a load still
    // pending for that one is dropped with it by the guard below.
    if (banner_) banner_->destroyNow();
    banner_ = engine().scene().platformLayer().addChild("BannerAd", false).stretch();
    banner_->sendToBack();
    BannerAd& banner = buildBannerAd(*banner_);
    // Two guards apply: this one for the banner, and the one inside `after` for the whole object.
    after(kLoadMs, whileAlive(banner, [this, unit, &banner] {
              if (mode_ != Mode::Fill) return send(failure(KPXAdsType::AdsBanner, Type::LoadFailed, unit));
              banner.showAdvert(nextAdvert());
              send(success(KPXAdsType::AdsBanner, Type::Loaded, unit));
          }));
}

void LocalAds::setBannerBackgroundColor(const std::string& /*unit*/, Color color) {
    if (banner_) banner_->get<BannerAd>()->background->color = color;
}

void LocalAds::showBanner(const std::string& /*unit*/) {
    if (banner_) banner_->setActive(true);
}

void LocalAds::hideBanner(const std::string& /*unit*/) {
    if (banner_) banner_->setActive(false);
}

// Drops the action if this object is destroyed before the delay is over.
void LocalAds::after(int milliseconds, Action action) {
    KPXThread::onPostStart(milliseconds, whileAlive(*this, std::move(action)));
}

void LocalAds::send(const AdEvent& event) const {
    if (listener_) listener_(event);
}

// Banners and full-screen ads share the counter, so they take turns through one sequence: the
// fifth advert is the first again.
const Advert& LocalAds::nextAdvert() {
    return kAdverts[advertsShown_++ % kAdverts.size()];
}

}  // namespace ombrila
