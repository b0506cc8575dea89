/*
 * Loads the save cipher's vector, the backend address and the ad units from the engine's settings
 * at start, then sets up the daily ad caps. It also tells whether a letter is one of the special
 * letters of the current language.
 */
#include "services/game/game_settings.h"

#include "engine/base/utf8.h"
#include "engine/engine.h"
#include "framework/core/kpx.h"
#include "framework/core/save/savable_game_config.h"
#include "framework/core/utils/strings.h"
#include "framework/core/utils/utils.h"
#include "services/game/ad_placements.h"

namespace ombrila {
namespace {

/// Gives the placements this platform's value of a unit setting.
void assignUnit(const std::string& setting, std::initializer_list<AdId> placements) {
    // The setting "bannerUnit" is read as bannerUnitIos on iOS and as bannerUnitAndroid elsewhere.
    const std::string& unit = engine().settings().text(setting + (KPXUtils::isiOS() ? "Ios" : "Android"));
    for (const AdId placement : placements) {
        KPXGameSettings::dictAdUnitIds.emplace_back(static_cast<int>(placement), unit);
    }
}

}  // namespace

void GCGameSettings::onCreateStartGameSettings() {
    encryptVector = cipher::vectorSetting("saveVector");
    cloudStorageURL = engine().settings().text("backend");
    initAdsSettings();
    AdvertiseUtils::initAdvertiseUtils();
}

void GCGameSettings::initAdsSettings() {
    using enum AdId;
    Mediation_SDK_Key = engine().settings().text("adSdkKey");
    // assignUnit only appends, so without this a second run would list each placement twice.
    dictAdUnitIds.clear();
    assignUnit("bannerUnit", {DefaultBanner});
    assignUnit("interstitialUnit", {DefaultInterstitial, Interstitial_NextLevel, Interstitial_CloseShop,
                                    Interstitial_GoBackToMenu});
    assignUnit("rewardedUnit",
               {DefaultRewards, Rewards_BuyHintDialogUI, Rewards_FreeHintAds, Rewards_FinishGameUI,
                Rewards_InMapAdsHint, Rewards_InGameBallon, Rewards_AdsDefinitionHint, Rewards_ShopUI});
}

bool GCGameSettings::containSpecialLetter(std::string_view letter) {
    const std::string& language = KPX::conf()->language;
    // Only Spanish and French have a list of special letters here.
    if (language != SPANISH && language != FRENCH) return false;
    // The letter is lowered before the search, so a capital matches through its small form.
    return strings::contains(language == SPANISH ? specialLettersES : specialLettersFR,
                             utf8::toLower(letter));
}

}  // namespace ombrila
