/*
 * Fills the settings with the daily limit for each cap, and turns caps and the older placement
 * numbers into text. The limits are stored under the plain number of the enum value, the same
 * number that the typed helpers of AdvertiseUtils pass on when they check or count an ad.
 */
#include "services/game/ad_placements.h"

#include "framework/core/game_settings.h"
#include "game/model/data/game_data.h"

namespace ombrila {

std::string nameOf(AdsInfo cap) {
    using enum AdsInfo;
    switch (cap) {
        case DAILY_DIALOG_HINT_FOR_ADS: return "DAILY_DIALOG_HINT_FOR_ADS";
        case DAILY_INTESTITIAL_FOR_SHOP: return "DAILY_INTESTITIAL_FOR_SHOP";
        case DAILY_INTERSTITIAL_AFTER_LVL_WINUI: return "DAILY_INTERSTITIAL_AFTER_LVL_WINUI";
        case DAILY_INTERSTITIAL_AFTER_GAMEUI_USER_CLOSE: return "DAILY_INTERSTITIAL_AFTER_GAMEUI_USER_CLOSE";
        case DAILY_REWARDED_VIDEOS: return "DAILY_REWARDED_VIDEOS";
        case ALLOW_BALLOON_DAILY: return "ALLOW_BALLOON_DAILY";
        case AFTER_HINT_PLUS_10_COINS: return "AFTER_HINT_PLUS_10_COINS";
        case DAILY_FREE_HINT: return "DAILY_FREE_HINT";
        case UNLIMITED: return "UNLIMITED";
    }
    // The switch has no default, so a compiler can warn about a cap without a case. A number
    // outside the enum ends here.
    return {};
}

void AdvertiseUtils::initAdvertiseUtils() {
    using enum AdsInfo;
    // Starts from an empty table, so a repeated call leaves no old entries behind.
    auto& caps = KPXGameSettings::advertiseUtilsDictionaryValues.emplace();
    // DAILY_FREE_HINT, for example, becomes caps[51] = 2.
    const auto allow = [&caps](AdsInfo cap, int perDay) { caps[static_cast<int>(cap)] = perDay; };
    allow(ALLOW_BALLOON_DAILY, GameData::Data_showBalloonUpToPerDay);
    allow(AFTER_HINT_PLUS_10_COINS, 1);
    allow(DAILY_FREE_HINT, 2);
    allow(DAILY_REWARDED_VIDEOS, 3);
    allow(DAILY_INTESTITIAL_FOR_SHOP, 2);
    allow(DAILY_INTERSTITIAL_AFTER_LVL_WINUI, 99);
    allow(DAILY_INTERSTITIAL_AFTER_GAMEUI_USER_CLOSE, 3);
    allow(DAILY_DIALOG_HINT_FOR_ADS, 2);
    allow(UNLIMITED, 9999);
}

std::string AdsPlacements::toString(int placement) {
    // Do not pass an AdId here: 51 gives I_ClosedGame, while AdId 51 is a rewarded placement.
    switch (placement) {
        case RewardAds_MoreLives: return "R_MoreLives";
        case RewardAds_DailyCoins: return "R_DailyCoins";
        case RewardAds_StartLevelMove: return "R_StartLevelMove";
        case RewardAds_EndLevelMove: return "R_EndLevelMove";
        case InterstitialAds_ClosedGame: return "I_ClosedGame";
        case InterstitialAds_FailedGame: return "I_FailedGame";
        case InterstitialAds_CompleteGame: return "I_CompleteGame";
        default: return "Unknown";
    }
}

}  // namespace ombrila
