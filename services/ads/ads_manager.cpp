/*
 * Stands between the game and its ad network. Requests, availability checks and banner creation
 * reach the network only once it is initialised and internet is on. It also keeps the time since
 * the last ad, counts shows for analytics and passes news of rewarded ads on to its listeners.
 * initAds() has to come first, as canWorkWithAds() stays false until the network reports that it
 * was initialised.
 */
#include "services/ads/ads_manager.h"

#include "framework/core/game_settings.h"
#include "framework/core/kpx.h"
#include "framework/core/save/savable_game_config.h"
#include "framework/core/utils/utils.h"
#include "services/analytics/analytics.h"

namespace ombrila {

bool KPXAdsMgr::areAdsAvailable() {
    return KPX::instance() && KPX::instance()->areAdsAvailable();
}

void KPXAdsMgr::initAds() {
    if (!mobileAds) return KPX::e("No mobile ads added!!");
    // Without internet nothing is changed, so a later call can still start the network.
    if (mobileAds->wasAlreadyInited() || !KPXGameSettings::isInternet) return;
    KPX::i("Initializing Game Ads");
    resetAdsCounter();
    mobileAds->initializeAds();
    setTrackingStatus(KPX::conf()->isTrackingEnabled);
    // Starts the clock now, so that the default waiting time also applies before the first ad.
    updateAdsShowingTime();
}

bool KPXAdsMgr::canWorkWithAds() const {
    return mobileAds && KPXGameSettings::isInternet && mobileAds->wasAlreadyInited();
}

void KPXAdsMgr::setTrackingStatus(bool canTrack) {
    if (mobileAds) mobileAds->updateTrackingStatus(canTrack);
}

bool KPXAdsMgr::isRewardAdAvailable(int ID) const {
    return canWorkWithAds() && mobileAds->isRewardAdsAvailable(ID);
}

bool KPXAdsMgr::isInterstitialAdAvailable(int ID) const {
    return canWorkWithAds() && mobileAds->isInterstitialAdsAvailable(ID);
}

void KPXAdsMgr::requestRewardAd(int ID) {
    // Only queues the ID; the load starts in a later updateAdsRequestQueue(). Nothing is queued
    // while an ad is available.
    if (canWorkWithAds() && !mobileAds->isRewardAdsAvailable(ID)) mobileAds->requestRewardAds(ID);
}

void KPXAdsMgr::requestInterstitialAd(int ID) {
    if (canWorkWithAds() && !mobileAds->isInterstitialAdsAvailable(ID)) mobileAds->requestInterstitialAds(ID);
}

void KPXAdsMgr::updateAdsRequestQueue() {
    if (canWorkWithAds()) mobileAds->updateAdsRequestQueue();
}

void KPXAdsMgr::createBanner(int ID) {
    canWorkWithAds() ? mobileAds->createBanner(ID) : KPX::e("Can't create a banner!");
}

void KPXAdsMgr::showBanner(int ID) {
    if (canWorkWithAds()) mobileAds->showBanner(ID);
}

void KPXAdsMgr::hideBanner(int ID) {
    // Does not ask for internet, unlike showBanner(), so a banner on show can still be hidden
    // after the connection is lost.
    if (mobileAds && mobileAds->wasAlreadyInited()) mobileAds->hideBanner(ID);
}

bool KPXAdsMgr::isBannerAvailable(int ID) const {
    return canWorkWithAds() && mobileAds->isBannerAvailable(ID);
}

std::string KPXAdsMgr::getLatestErrorFor(KPXAdsType kind) const {
    return mobileAds ? mobileAds->errorFor(kind) : std::string{};
}

// A lastTimeInMs of -1 means that no time is set yet. The first call then starts the clock and
// returns 0, so this is not a plain getter.
std::int64_t KPXAdsMgr::getTimeInMsSinceLastShow() {
    const std::int64_t now = KPXUtils::getTimeInMiliseconds();
    if (lastTimeInMs == -1) lastTimeInMs = now;
    return now - lastTimeInMs;
}

// The limit itself counts as enough: with a default of 60000 ms, 59999 is too early and 60000 is
// not.
bool KPXAdsMgr::canShowTimeDependsOnDefaultShowTime() {
    const std::int64_t sinceLastShow = getTimeInMsSinceLastShow();
    KPX::i("Last time shown ads: " + std::to_string(sinceLastShow));
    return sinceLastShow >= getDefaultShowTimeInMs();
}

void KPXAdsMgr::updateAdsShowingTime() {
    lastTimeInMs = KPXUtils::getTimeInMiliseconds();
}

void KPXAdsMgr::callUpadateRewardAdsAvability() {
    // Entries whose owner is gone are removed here, before the list is copied, so their listener
    // pointers are not used.
    std::erase_if(rewardedListeners, [](const RewardListener& entry) { return !entry.owner; });
    // A copy, because a listener may open a screen that listens too.
    for (const RewardListener& entry : std::vector(rewardedListeners)) {
        // Asked again, because a listener called earlier in this loop may have ended the owner of
        // a later one. The copy still has that entry.
        if (entry.owner) entry.listener->onRewardedAdsIsUpdated();
    }
}

// The counter goes up even without analytics; only the log entry is left out. The ID is converted
// by the table for its own kind of ad.
void KPXAdsMgr::incrementAdsCounter(bool isRewardAds, int ID) {
    ++(isRewardAds ? counterRewardedAds : counterInterstitialAds);
    if (!analytics()) return;
    isRewardAds ? analytics()->logRewardAds(convertIDtoRewardAds(ID))
                : analytics()->logInterstitialAds(convertIDtoInterstitialAds(ID));
}

KPXAnalytics* KPXAdsMgr::analytics() {
    return KPX::analytics();
}

// Needs neither internet nor an initialised network, only a manager that has one. Without a
// manager the call does nothing.
void KPXAdsMgr::onApplicationPause(bool isPause) {
    if (Instance() && Instance()->mobileAds) Instance()->mobileAds->onApplicationPause(isPause);
}

bool KPXAdsMgr::isAdsOpen() {
    return Instance() && Instance()->openAd_.has_value();
}

}  // namespace ombrila
