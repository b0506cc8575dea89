// How KPXAdsMgr shows an interstitial or a video, and ends it.

#include <utility>

#include "framework/core/kpx.h"
#include "framework/core/utils/utils.h"
#include "framework/ui/sound/sound_facade.h"
#include "services/ads/ads_manager.h"

namespace ombrila {

void KPXAdsMgr::showRewardAd(int ID, RewardDelegate endAdsDelegate) {
    // A refusal calls the delegate it was given and leaves the stored one alone, so the ad that is
    // up keeps its own callback.
    if (openAd_ || !canWorkWithAds()) return closeRewardsAdsAndCallDelegates(false, endAdsDelegate);
    if (!isRewardAdAvailable(ID)) {
        KPX::i("No ads for " + std::to_string(ID) + " requesting for a new one...");
        requestRewardAd(ID);
        return closeRewardsAdsAndCallDelegates(false, endAdsDelegate);
    }

    // The freeze and the stored callback come before the adapter is asked, so that an end reported
    // during that call finds both in place.
    freezeGameFor(KPXAdsType::AdsReward);
    rewardEndAdsDelegate = std::move(endAdsDelegate);
    // A refused show ends by the usual path, which lifts the freeze and gives the callback false.
    // It is not counted as a show.
    if (!mobileAds->onShowRewardAds(ID)) return callEndRewardAdsDelegate(ID, false);
    incrementAdsCounter(/*isRewardAds=*/true, ID);
    KPX::i("===== SHOWING REWARD ADS (" + std::to_string(ID) + ") ===== ");
}

void KPXAdsMgr::showInterstitialAd(int ID, Action endAdsDelegate) {
    if (openAd_ || !canWorkWithAds()) return closeInterstitialAdsAndCallDelegates(endAdsDelegate);
    if (!isInterstitialAdAvailable(ID)) {
        KPX::i("xxxxxx No ads for " + std::to_string(ID) + " requesting for a new one... xxxxxx ");
        requestInterstitialAd(ID);
        return closeInterstitialAdsAndCallDelegates(endAdsDelegate);
    }

    freezeGameFor(KPXAdsType::AdsInterstitial);
    interstitialEndAdsDelegate = std::move(endAdsDelegate);
    if (!mobileAds->onShowInterstitialAds(ID)) return callEndInterstitialAdsDelegate(ID);
    incrementAdsCounter(/*isRewardAds=*/false, ID);
    KPX::i("===== SHOWING INTERSTITIAL ADS (" + std::to_string(ID) + ") ===== ");
}

void KPXAdsMgr::callEndRewardAdsDelegate(int /*ID*/, bool isSuccess) {
    releaseGameFrom(KPXAdsType::AdsReward);
    // Taken out before it is called: a callback that starts the next video can store a new one
    // here, and a second end finds nothing to call.
    closeRewardsAdsAndCallDelegates(isSuccess, std::exchange(rewardEndAdsDelegate, {}));
}

void KPXAdsMgr::callEndInterstitialAdsDelegate(int /*ID*/) {
    releaseGameFrom(KPXAdsType::AdsInterstitial);
    closeInterstitialAdsAndCallDelegates(std::exchange(interstitialEndAdsDelegate, {}));
}

void KPXAdsMgr::closeRewardsAdsAndCallDelegates(bool isSuccess, const RewardDelegate& callback) {
    if (isSuccess) updateAdsShowingTime();
    if (callback) callback(isSuccess);
    // Comes after the callback, so that listeners see what it left behind, such as a next video
    // that is already up.
    callUpadateRewardAdsAvability();
}

void KPXAdsMgr::closeInterstitialAdsAndCallDelegates(const Action& callback) {
    updateAdsShowingTime();
    if (callback) callback();
}

void KPXAdsMgr::freezeGameFor(KPXAdsType kind) {
    openAd_ = kind;
    KPXUtils::updateTime(0);
    if (KPXFactorySound* sound = KPXFactorySound::factory()) sound->pauseMusic();
    KPX::startFreezeUI();
}

// It comes before the callback, which may start the next ad.
void KPXAdsMgr::releaseGameFrom(KPXAdsType kind) {
    // A video that fails to load while an interstitial is up arrives here as AdsReward, and must
    // not lift the interstitial's freeze.
    if (openAd_ != kind) return;
    openAd_.reset();
    KPX::stopFreezeUI();
    if (KPXFactorySound* sound = KPXFactorySound::factory()) sound->resumeMusic();
}

}  // namespace ombrila
