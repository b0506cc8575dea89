/*
 * Runs one promotion from choice to clean-up. `showAds` stores the caller's action and picks an
 * ad; the window then opens with the ad's picture, and the buttons report back through the panel's
 * delegate. A skip, a missing picture and a closed window all end in `destroyAndCallDelegates`,
 * which lets the caller go on. A new way out has to end there too, or the game's start would wait
 * for good.
 */
#include "services/promotion/our_ads.h"

#include "engine/draw/image.h"
#include "engine/engine.h"
#include "framework/core/game_settings.h"
#include "framework/core/kpx.h"
#include "framework/core/utils/utils.h"
#include "framework/ui/controls/button.h"
#include "framework/ui/panels/panel.h"
#include "services/analytics/analytics.h"

namespace ombrila {
namespace {

constexpr const char* kPanelName = "OurAdsUI";
constexpr const char* kPicturePath = "MainUIPanel/panelBck/adsTexture";

/// Empty when there is none.
std::string_view reasonToSkip(bool hasAds) {
    // An empty list must give a reason here, because `chooseAd` later divides by the number of
    // ads.
    if (!hasAds) return "No our ads available";
    if (KPXGameSettings::isFirstOpen || !KPX::instance()->areAdsAvailable()) {
        return "Our ads are not for this session";
    }
    if (KPX::settingsGet(KPXOurAds::KEY_wasShownAdsAtDay, -1) == KPXUtils::getTodaysDay()) {
        return "Was our ads visible today - skip";
    }
    return {};
}

}  // namespace

// The first component to awake stays the one `ads()` returns; a later one destroys its own node.
void KPXOurAds::whenAwake() {
    if (instance) {
        node().destroy();
    } else {
        instance = this;
    }
}

void KPXOurAds::showAds(Action ifAdsIsSkiped) {
    // Stored before the choice, since a skip runs it straight away.
    endDel = std::move(ifAdsIsSkiped);
    if (!chooseAd()) return destroyAndCallDelegates();
    KPX::i("Showing Our Games Ad > " + currentAd.gameName);
    onShowAdsWindow(currentAd.getImage());
}

bool KPXOurAds::chooseAd() {
    if (KPXGameSettings::alwaysSkipOurAds) {
        KPX::i("Skip our ads...");
        return false;
    }
    const std::vector<OurAds> ready = parse();
    if (const auto reason = reasonToSkip(!ready.empty() && isEnabled()); !reason.empty()) {
        KPX::i(reason);
        return false;
    }

    const int count = static_cast<int>(ready.size());
    int index = KPXUtils::random(0, count);
    // Avoids the same entry twice in a row. With three ads, a draw of 2 after a stored 2 becomes
    // (2 + 1) % 3 = 0. With a single ad, (0 + 1) % 1 is 0 again, so that ad is repeated.
    if (index == KPX::settingsGet(KEY_prev_ads, -1)) index = (index + 1) % count;
    KPX::settingsSave(KEY_wasShownAdsAtDay, KPXUtils::getTodaysDay());
    KPX::settingsSave(KEY_prev_ads, index);
    // A copy, because `ready` ends with this method while the link and the name are still needed
    // at the click.
    currentAd = ready[index];
    return true;
}

void KPXOurAds::onShowAdsWindow(const Picture& picture) {
    if (!mainAdsParent) mainAdsParent = KPX::create<KPXGuiPanelInterface>(pathToAdsInResources, kPanelName);
    KPXGuiPanelInterface* panel = mainAdsParent.get();
    Image* image = panel ? panel->getMainImageForAds(kPicturePath) : nullptr;
    // Covers a panel that could not be created, one without the picture's node, and a picture that
    // did not load.
    if (!image || !picture) return destroyAndCallDelegates();

    image->picture = picture;
    KPXButton::addClickIfExist(panel->btnClose, [panel] { panel->onClose(); });
    KPXButton::addClickIfExist(image->node().get<KPXButton>(), [panel] { panel->onOK(); });
    // The answer may come long after this call, so `whileAlive` ties it to this component. Any
    // result other than OK just closes.
    panel->setDelegate(whileAlive(*this, [this](KPXButtonType result) {
        if (result == KPXButtonType::DialogOK) {
            engine().device().openLink(currentAd.getGameLink());
            KPXAnalytics::trackIfPresent("our_ads_click_" + currentAd.gameName);
        }
        destroyAndCallDelegates();
    }));
    KPXAnalytics::trackIfPresent("our_ads_opened");
    panel->onShow();
}

void KPXOurAds::destroyAndCallDelegates() {
    // Emptied before it is called, so that a second pass through here, even from within the
    // action, does not run it again.
    if (const Action end = std::exchange(endDel, {})) end();
    setEnabled(false);
    // After a skip there is no panel: the component is left disabled and its node stays.
    if (!mainAdsParent) return;
    mainAdsParent->onHide();
    mainAdsParent->destroyUI();
    node().destroy();
}

}  // namespace ombrila
