/*
 * Passes the game's events to cloudAnalytics, which attachBase creates only if the constructor was
 * given a factory. Events that come before that, or without one, are dropped quietly. The default
 * parameters are built from the player's state each time they are asked for, so they show its
 * values at that moment.
 */
#include "services/analytics/analytics.h"

#include "framework/core/kpx.h"
#include "framework/core/save/savable_game_config.h"

namespace ombrila {

void KPXAnalytics::attachBase() {
    if (makeService_) cloudAnalytics = std::make_unique<CloudGameAnalytics>(makeService_());
}

void KPXAnalytics::trackIfPresent(const std::string& eventName) {
    if (KPXAnalytics* manager = analytics()) manager->track(eventName);
}

void KPXAnalytics::track(const std::string& eventName, const EventParameters& additionalParameters) {
    if (cloudAnalytics) cloudAnalytics->logEvent(eventName, additionalParameters);
}

void KPXAnalytics::logAdsImpression(const EventParameters& adParameters) {
    track("kpx_ad_impression", adParameters);
}

EventParameters KPXAnalytics::getDefaultParameters() const {
    const KPXSavableGameConfig& config = *KPX::conf();
    return {{"user_country", KPX::country()},
            {"session_number", std::to_string(config.sessions)},
            {"ads", std::to_string(config.adsWatched)}};
}

void KPXAnalytics::logRewardAds(const std::string& placement) {
    // Comes before the event, whose default parameters carry the number of ads watched.
    KPX::increaseWatchedAds();
    if (cloudAnalytics) cloudAnalytics->logSuccessWatchingRewardAds(placement);
}

void KPXAnalytics::logInterstitialAds(const std::string& placement) {
    KPX::increaseWatchedAds();
    if (cloudAnalytics) cloudAnalytics->logInterstitialAds(placement);
}

void KPXAnalytics::logFirstStartGame() {
    // The exchange sets the flag and returns its old value, so a second call reads true and sends
    // nothing.
    if (!std::exchange(KPX::conf()->trueFirstAppOpen, true)) track("firstAppOpen");
}

void KPXAnalytics::updateTrackingStatus(bool canTrack) {
    if (cloudAnalytics) cloudAnalytics->updateTrackingStatus(canTrack);
}

}  // namespace ombrila
