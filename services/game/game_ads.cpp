/*
 * Decides whether an ad may show, shows it, and afterwards settles the count, the coins, the
 * game's time and the caller's callback. Videos and interstitials each have their own open flag,
 * which is set just before the ad is shown and cleared when it ends. After an ad has ended, the
 * next one for the same placement is requested. The banner follows a separate rule, which depends
 * on whether the current level has room for it.
 */
#include "services/game/game_ads.h"

#include "framework/core/game_settings.h"
#include "framework/core/utils/utils.h"
#include "framework/ui/text/label.h"
#include "game/model/gc.h"
#include "services/ads/mediation_adapter.h"

namespace ombrila {
namespace {

void resumeTimeUnlessAnAdIsUp() {
    // Videos and interstitials are tracked apart, so one can end while another ad is still up;
    // time must then stay as it is.
    if (!KPXAdsMgr::isAdsOpen()) KPXUtils::updateTime(1);
}

void payCoins(std::int64_t amount, CoinCounter* counter) {
    GC::updateValueForCoins(amount);
    GC::playCoinEffect(counter, amount, nullptr, {}, /*canShowXCoins=*/true);
}

}  // namespace

void GameAds::attachBase() {
    mobileAds = std::make_unique<MediationVelqoAds>(makeMediation_());
    mobileAds->onDelegateBeforeShowBaner = [this](int /*ID*/) {
        GC::isBannerAvailable() ? showBanner(defaultBannerID) : hideBanner(defaultBannerID);
    };
}

void GameAds::onCustomRequestOrCreate() {
    if (GC::isBannerAvailable()) createBanner(defaultBannerID);
    requestInterstitialAd(AdId::DefaultInterstitial);
    requestRewardAd(AdId::DefaultRewards);
}

void GameAds::showRewardedAds(AdId ID, AdsInfo placementID, const RewardDelegate& endRewardDelegate,
                              std::int64_t coinsToAdd, const Handle<CoinCounter>& coinCounter) {
    if (isRevAdsOpen) return;
    if (!AdvertiseUtils::canShowAdsFor(placementID)) {
        KPX::e("Ads should not be shown - " + nameOf(placementID));
        return endRewardDelegate(false);
    }
    isRevAdsOpen = true;
    // Set before the ad is shown, since convertIDtoRewardAds names the ad by this cap and ignores
    // the ID it is given.
    currentReward = placementID;
    showRewardAd(static_cast<int>(ID), [=, this](bool isEarned) {
        if (isEarned) {
            if (coinsToAdd > 0) payCoins(coinsToAdd, coinCounter.get());
            // One save holds the count and the coins, so a video is never used up unpaid.
            AdvertiseUtils::incrementAdsFor(placementID);
        }
        resumeTimeUnlessAnAdIsUp();
        // Cleared before the callback, so that the callback can start another video without being
        // ignored.
        isRevAdsOpen = false;
        endRewardDelegate(isEarned);
        requestRewardAd(ID);
    });
}

void GameAds::showInterstitialAds(AdId ID, AdsInfo placementID, Action afterAdsDelegate) {
    if (isIntAdsOpen) return;
    // Lets the paths below call it without a check.
    if (!afterAdsDelegate) afterAdsDelegate = [] {};
    if (!AdvertiseUtils::canShowAdsFor(placementID)) {
        afterAdsDelegate();
        return KPX::w("Cant show I ads for " + nameOf(placementID));
    }
    // A refusal here sets no flag and counts nothing against the cap.
    if (!canShowIAds() || !canShowTimeDependsOnDefaultShowTime()) return afterAdsDelegate();

    isIntAdsOpen = true;
    currentInterstitial = placementID;
    showInterstitialAd(static_cast<int>(ID), [=, this] {
        resumeTimeUnlessAnAdIsUp();
        AdvertiseUtils::incrementAdsFor(placementID);
        isIntAdsOpen = false;
        afterAdsDelegate();
        requestInterstitialAd(ID);
    });
    KPX::i("Should show I ads for " + nameOf(placementID));
}

bool GameAds::canShowIAds() {
    return !KPXGameSettings::isFirstOpen && areAdsAvailable() && GC::isStartLevelsWon();
}

void GameAds::updateBannerVisibility() {
    KPX::runOnMain(whileAlive(*this, [this] {
        if (!areAdsAvailable() || !GC::isBannerAvailable()) return hideBanner(defaultBannerID);
        // A banner that is not available yet has to be created first; one that is available only
        // needs showing.
        isBannerAvailable(defaultBannerID) ? showBanner(defaultBannerID) : createBanner(defaultBannerID);
    }));
}

void CheckIfAdsAreAvailable::whenAwake() {
    // Looked up once, and whenEnabled uses it from then on. If it is null, updates do nothing.
    lNoAds = node().get<VelqoLabel>();
}

void CheckIfAdsAreAvailable::updateIfAdsAreAvailable() {
    if (lNoAds) lNoAds->setEnabled(KPX::instance()->areAdsAvailable());
}

}  // namespace ombrila
