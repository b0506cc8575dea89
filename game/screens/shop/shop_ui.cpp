/*
 * Runs the coin shop: it places the row that offers a rewarded video and decides how the shop
 * closes. The end of a video and a tap on the close button both lead to goAndClose, which branches
 * on wasBoughtSomething, so both callers set that flag first. After a gain the panel closes and
 * the coins fly later; otherwise an interstitial is asked for, and the panel closes from its
 * callback.
 */
#include "game/screens/shop/shop_ui.h"

#include "framework/core/jobs/thread.h"
#include "framework/core/utils/utils.h"
#include "framework/ui/controls/button.h"
#include "framework/ui/text/label.h"
#include "game/model/gc.h"
#include "game/screens/effects/coin_counter.h"
#include "game/screens/shop/ads_button.h"
#include "game/screens/sounds.h"
#include "game/screens/texts/loc.h"
#include "game/screens/widgets/fades.h"
#include "services/game/game_ads.h"

namespace ombrila {

namespace {

constexpr float kSlideInSeconds = 0.4f;
// The same span as kCoinFlightDelayMs, 0.2 s against 200 ms, so the two have to change together.
constexpr float kSlideOutSeconds = 0.2f;
/// The coins set off as the shop has slid away.
constexpr int kCoinFlightDelayMs = 200;
constexpr int kPauseAfterAdMs = 200;
constexpr int kNoCoins = -1;

}  // namespace

ShopUI* ShopUI::create() {
    return KPXGuiPanelInterface::create<ShopUI>(kName);
}

KPXGuiPanelInterface& ShopUI::onShow() {
    // Both flags start afresh at each showing. If isLeaving stayed true from the last closing,
    // onClickClose would return at once.
    wasBoughtSomething = false;
    isLeaving = false;
    return VelqoInfinityGridPanel::onShow();
}

ShopUI& ShopUI::setOpenFrom(CoinCounter* counter) {
    openFromCoinCounter = counter;
    return *this;
}

void ShopUI::onAwake(KPXData& /*data*/) {
    setAnimationAsFullScreen();
    overrideInAnimation(Animation::FromTop, kSlideInSeconds);
    overrideOutAnimation(Animation::ToTop, kSlideOutSeconds);
    btnClose->addOnClickDelegate(withClick([this] { onClickClose(); }));
    GameAds::get()->addRewardedListener(this);

    placeAdsRow();
    lAdsCoins->setText(std::to_string(GameData::Data_coinsWatchedVideo_ShopUI));
    btnWatchAds->setAdId(AdId::Rewards_ShopUI);
    btnWatchAds->isInShop = true;
    btnWatchAds->delegateEndVideo = [this](bool success, int coins) {
        KPXUtils::updateTime(1);
        // Set before goAndClose reads it, so a video without success takes the path with the
        // interstitial.
        wasBoughtSomething = success;
        goAndClose(coins);
    };
}

void ShopUI::onLocalize() {
    lTitle->setText(Loc::shopui_title());
    onRewardedAdsIsUpdated();
}

void ShopUI::onShowUpdate() {
    placeAdsRow();
    onRewardedAdsIsUpdated();
}

void ShopUI::onRewardedAdsIsUpdated() {
    refreshGridItems();
    btnWatchAds->onRefresh();
}

int ShopUI::onAnimationHide() {
    // An ordinary call that starts lifting the dimming while the shop slides out, not a sign that
    // the script was disabled.
    darkScript->onDisable();
    return 0;
}

void ShopUI::placeAdsRow() const {
    // Heights count downwards from the top: with 100 and 170 the row reaches from -270 up to -100.
    // The horizontal offsets are kept.
    listItemAds->setOffsets({listItemAds->offsetMin().x, -kRowTop - kRowHeight},
                            {listItemAds->offsetMax().x, -kRowTop});
}

void ShopUI::onClickClose() {
    // A shop that cannot close yet, or is closing already, must not cost the player an ad.
    if (isWorking() || std::exchange(isLeaving, true)) return;
    wasBoughtSomething = false;
    goAndClose(kNoCoins);
}

void ShopUI::goAndClose(int coinsToAdd) {
    const Action closeIfOpen = whileAlive(*this, [this] {
        // This can run after an ad and a pause, when the panel may already be hidden.
        if (node().isActive()) onClose();
    });
    if (wasBoughtSomething) {
        closeIfOpen();
        // Captures the counter's handle and not the shop, which is closing by now. The handle is
        // tested when the delay ends, as the counter may be gone too.
        KPXThread::onPostStart(kCoinFlightDelayMs, [counter = openFromCoinCounter, coinsToAdd] {
            if (counter) GC::playCoinEffect(counter.get(), coinsToAdd, nullptr, {}, true);
        });
        return;
    }
    GameAds::get()->showInterstitialAds(
        AdId::Interstitial_CloseShop, AdsInfo::DAILY_INTESTITIAL_FOR_SHOP,
        [closeIfOpen] { KPXThread::onPostStart(kPauseAfterAdMs, closeIfOpen); });
}

}  // namespace ombrila
