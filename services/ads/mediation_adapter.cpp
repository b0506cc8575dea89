/*
 * Drives the mediation service for the ads manager: the start, the loads, the shows and the
 * banner. Nothing loads before the service has started; the end of the start is moved to the main
 * thread and passed to the manager, which can then ask for its first ads. Loads are followed by ad
 * unit in requestingStatus, which is set here and then changed by the service's events. The banner
 * has a single bannerStatus, whatever the ID. In the editor, delayed calls take the place of the
 * service's answers.
 */
#include "services/ads/mediation_adapter.h"

#include "framework/core/game_settings.h"
#include "framework/core/jobs/thread.h"
#include "framework/core/kpx.h"
#include "framework/core/save/savable_game_config.h"
#include "framework/core/utils/utils.h"
#include "services/ads/ads_manager.h"

namespace ombrila {
namespace {

constexpr int kEditorDelayMs = 500;

}  // namespace

void MediationVelqoAds::updateTrackingStatus(bool canTrack) {
    service_->setIsAgeRestrictedUser(false);
    service_->setHasUserConsent(canTrack);
    service_->setDoNotSell(!canTrack);
    service_->setUserId(canTrack ? KPXUtils::getUniqueID() : "unknown");
}

void MediationVelqoAds::initializeAds() {
    // checkAdsState comes here each time, so a call during a start, or after it, has to do
    // nothing.
    if (service_->isInitialized() || isInitializing) return;
    isInitializing = true;
    // The listener is in place before the service starts, so that no early event is lost.
    setupDelegates();
    KPX::i("Starting the ad mediation");
    if (KPX::isRelease()) KPX::i("The ad mediation's verbose log is off");
    service_->setVerboseLogging(!KPX::isRelease());
    service_->setSdkKey(KPXGameSettings::Mediation_SDK_Key);
    updateTrackingStatus(KPX::conf()->isTrackingEnabled);
    service_->initialize([this](bool isSuccess) {
        KPX::i("The ad mediation has started: " + textForm(isSuccess));
        onSDKInitialized();
    });
    for (const auto kind : {KPXAdsType::AdsInterstitial, KPXAdsType::AdsReward, KPXAdsType::AdsBanner}) {
        clearErrorFor(kind);
    }
    if (KPXUtils::isEditor()) {
        KPXThread::onPostStart(kEditorDelayMs, whileAlive(*this, [this] { onSDKInitialized(); }));
    }
}

void MediationVelqoAds::onSDKInitialized() {
    KPX::runOnMain(whileAlive(*this, [this] {
        // Cleared after a failed start too, so that a later initializeAds can try again.
        isInitializing = false;
        adsMgr()->onCustomRequestOrCreate();
    }));
}

bool MediationVelqoAds::wasAlreadyInited() {
    return KPXUtils::isEditor() || service_->isInitialized();
}

void MediationVelqoAds::setupDelegates() {
    service_->setListener([this](const AdEvent& event) {
        event.kind == KPXAdsType::AdsBanner ? onBannerEvent(event) : onFullScreenEvent(event);
    });
}

void MediationVelqoAds::removeDelegates() {
    if (service_->isInitialized()) service_->setListener({});
}

void MediationVelqoAds::checkAdsState() {
    KPX::i("Checking the state of the ads");
    initializeAds();
}

bool MediationVelqoAds::isReady(KPXAdsType kind, int ID) {
    if (!wasAlreadyInited()) return false;
    if (KPXUtils::isEditor()) return true;
    if (!service_->isReady(kind, getPlacementAd(ID))) return false;
    // An ad that is ready makes the last error of its kind out of date.
    clearErrorFor(kind);
    return true;
}

// True means that no ad was ready and load was called. It does not promise a new request, as load
// sends none before the start or while one is in progress.
bool MediationVelqoAds::loadUnlessReady(KPXAdsType kind, int ID) {
    if (isReady(kind, ID)) return false;
    load(kind, ID);
    return true;
}

void MediationVelqoAds::load(KPXAdsType kind, int ID) {
    if (!wasAlreadyInited()) return;
    const std::string unit = getPlacementAd(ID);
    // A unit met for the first time is added with the zero value, REQUEST_NOT_AVAILABLE, and so
    // goes on to the request below.
    AdRequestStatus& status = requestingStatus[unit];
    if (status == AdRequestStatus::REQUEST_IN_PROGRESS) {
        KPX::i("Ad request in progress - please wait... (" + std::to_string(ID) + ")");
    } else if (status == AdRequestStatus::REQUEST_AVAILABLE) {
        KPX::i("Ad is available - skip request (" + std::to_string(ID) + ")");
    } else {
        // Set before the call, or it would overwrite the result of an event that came during it.
        status = AdRequestStatus::REQUEST_IN_PROGRESS;
        service_->load(kind, unit);
    }
}

bool MediationVelqoAds::show(KPXAdsType kind, int ID) {
    // Asked again at the moment of the show; false makes the manager end it at once.
    if (!isReady(kind, ID)) return false;
    if (KPXUtils::isEditor()) {
        KPXThread::onPostStart(kEditorDelayMs, whileAlive(*this, [=, this] { closeEvent(kind, ID, true); }));
        return true;
    }
    // ReceivedReward sets this and Hidden reads it. Without the reset, a video closed early would
    // inherit the reward of the one before.
    if (kind == KPXAdsType::AdsReward) rewardAchievedForUser = false;
    service_->show(kind, getPlacementAd(ID));
    return true;
}

bool MediationVelqoAds::needsBanner() const {
    return bannerStatus == BannerState::BANNER_UKNOWN || bannerStatus == BannerState::BANNER_ERROR;
}

void MediationVelqoAds::createBanner(int ID) {
    if (!wasAlreadyInited() || !needsBanner()) return;
    // Set at once, so that a second call while the banner loads is stopped by needsBanner.
    bannerStatus = BannerState::BANNER_LOADING;
    const std::string unit = getPlacementAd(ID);
    service_->createBanner(unit, AdMediation::BannerPosition::BottomCenter);
    service_->setBannerBackgroundColor(unit, Color{0, 0, 0, 0});
}

void MediationVelqoAds::showBanner(int ID) {
    // This call only creates the banner. BANNER_VISIBLE is reached by a later call, once the
    // Loaded event has come.
    if (needsBanner()) return createBanner(ID);
    if (bannerStatus != BannerState::BANNER_LOADED && bannerStatus != BannerState::BANNER_HIDDEN) return;
    bannerStatus = BannerState::BANNER_VISIBLE;
    service_->showBanner(getPlacementAd(ID));
}

void MediationVelqoAds::hideBanner(int ID) {
    if (bannerStatus == BannerState::BANNER_HIDDEN) return;
    // A banner that is still to be made must not pass for a hidden one, or it never would be.
    if (!needsBanner()) bannerStatus = BannerState::BANNER_HIDDEN;
    service_->hideBanner(getPlacementAd(ID));
}

bool MediationVelqoAds::isBannerAvailable(int /*ID*/) {
    return !needsBanner() && bannerStatus != BannerState::BANNER_VISIBLE;
}

}  // namespace ombrila
