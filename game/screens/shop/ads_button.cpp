/*
 * Runs a rewarded-video button that is either cooling down, ready or dimmed.
 * loadAndRefreshAdsButtons picks the state from the stored time of the last video, the daily cap
 * and whether an ad is available. eachFrame keeps the countdown going and calls it again when the
 * time is up, and so does the end of a video.
 */
#include "game/screens/shop/ads_button.h"

#include <fmt/format.h>

#include "framework/core/jobs/thread.h"
#include "framework/core/utils/utils.h"
#include "framework/ui/controls/button.h"
#include "framework/ui/text/label.h"
#include "game/model/gc.h"
#include "game/screens/sounds.h"
#include "game/screens/texts/loc.h"
#include "services/game/game_ads.h"

namespace ombrila {

namespace {

constexpr int kNoteMs = 3000;
constexpr std::int64_t kSecondsPerMinute = 60;

}  // namespace

bool VelqoAdsButton::canShowMoreAds() {
    return AdvertiseUtils::canShowAdsFor(AdsInfo::DAILY_REWARDED_VIDEOS);
}

std::int64_t VelqoAdsButton::refreshValue() {
    return GameData::Data_adsRV_ShopUICoolTimeS;
}

void VelqoAdsButton::whenAwake() {
    btnWatchAds->addOnClickDelegate(withClick([this] { onClickedWatchAds(); }));
}

void VelqoAdsButton::onRefresh() {
    const std::string coins = std::to_string(GameData::Data_coinsWatchedVideo_ShopUI);
    // Outside the shop the title itself names the coins; the shop's row has a separate label for
    // them.
    btnWatchAds->setTitle(isInShop ? Loc::global_btn_ads()
                                   : KPXLoc::GetFormated(localize_shopui_get_free_coins, coins));
    lNextAds->setText(Loc::shopui_btn_ads_next_video());
    lDialogNoMoreAds->setText(Loc::shopui_btn_ads_no_more_ads());
    loadAndRefreshAdsButtons();
}

void VelqoAdsButton::loadAndRefreshAdsButtons() {
    dialogNoMoreAds->setActive(false);
    // With nothing stored the time is 0, so long ago that the first video needs no wait.
    lastWatched = KPX::settingsGet(LastWatchedShopUI, std::int64_t{0});
    // One watched ahead of a clock that was set back counts as watched now, and cools down from now.
    if (const std::int64_t now = KPXUtils::getTimeInSeconds(); lastWatched > now) {
        lastWatched = now;
        KPX::settingsSave(LastWatchedShopUI, now);
    }

    // Zero still counts as cooling down. With a cool-down of 300 and a video at 1000, the timer
    // shows zero at 1300 and the button returns at 1301.
    const bool isCoolingDown = secondsLeft() >= 0;
    countdown->setActive(isCoolingDown);
    btnWatchAds->node().setActive(!isCoolingDown);
    if (isCoolingDown) return drawCountdown();

    // Past the cap it looks spent but takes taps, so that it can say why.
    const bool isCapped = !canShowMoreAds();
    const bool isReady = !isCapped && GameAds::get()->isRewardAdAvailable(adID);
    isCapped || isReady ? btnWatchAds->enableBtn() : btnWatchAds->disableBtn();
    shade->setActive(!isReady);
}

std::int64_t VelqoAdsButton::secondsLeft() const {
    return lastWatched + refreshValue() - KPXUtils::getTimeInSeconds();
}

void VelqoAdsButton::eachFrame() {
    // The button is inactive just during the cool-down, so an active one leaves nothing to count.
    // The refresh at the end activates it, which stops this from refreshing on every frame.
    if (btnWatchAds->node().isActive()) return;
    secondsLeft() >= 0 ? drawCountdown() : loadAndRefreshAdsButtons();
}

void VelqoAdsButton::drawCountdown() {
    const std::int64_t left = secondsLeft();
    // exchange stores the new value and returns the old one, so the label is rewritten when the
    // second changes and not on each frame.
    if (std::exchange(drawnSeconds, left) == left) return;
    // 125 seconds left read as 0:02:05.
    lTimer->setText(fmt::format("0:{:02}:{:02}", left / kSecondsPerMinute, left % kSecondsPerMinute));
}

void VelqoAdsButton::onClickedWatchAds() {
    if (!btnWatchAds->node().isActive()) return;
    if (!canShowMoreAds()) return showNoMoreAds();

    GameAds& ads = *GameAds::get();
    // Without a loaded ad, the tap asks for one and shows nothing.
    if (!ads.isRewardAdAvailable(adID)) return ads.requestRewardAd(adID);
    // Kept in memory alone: if the video fails, the refresh in onVideoEnded reads the stored time
    // back and no cool-down starts.
    lastWatched = KPXUtils::getTimeInSeconds();
    ads.showRewardedAds(adID, AdsInfo::DAILY_REWARDED_VIDEOS,
                        whileAlive(*this, [this](bool success) { onVideoEnded(success); }),
                        GameData::Data_coinsWatchedVideo_ShopUI);
}

void VelqoAdsButton::showNoMoreAds() {
    dialogNoMoreAds->setActive(true);
    // Drops the pending hide of an earlier tap. After taps at 0 and 2 seconds the note goes at 5,
    // not at 3.
    stopRoutines();
    KPXThread::onPostStart(*this, kNoteMs, [this] { dialogNoMoreAds->setActive(false); });
}

void VelqoAdsButton::onVideoEnded(bool success) {
    if (success) {
        // Saved before the refresh below, which reads it back. The cool-down thus runs from the
        // end of the video.
        KPX::settingsSave(LastWatchedShopUI, KPXUtils::getTimeInSeconds());
        if (delegateEndVideo) delegateEndVideo(true, GameData::Data_coinsWatchedVideo_ShopUI);
    }
    loadAndRefreshAdsButtons();
}

}  // namespace ombrila
