#pragma once

#include <string>

#include "services/ads/daily_caps.h"

namespace ombrila {

/// The places at which the game shows an ad.
enum class AdId {
    DefaultInterstitial = 0,
    Interstitial_NextLevel = 1,
    Interstitial_CloseShop = 2,
    Interstitial_GoBackToMenu = 3,
    DefaultRewards = 50,
    Rewards_BuyHintDialogUI = 51,
    Rewards_FreeHintAds = 52,
    Rewards_FinishGameUI = 53,
    Rewards_ShopUI = 54,
    Rewards_InMapAdsHint = 55,
    Rewards_InGameBallon = 56,
    Rewards_AdsDefinitionHint = 57,
    DefaultBanner = 100
};

/// The daily caps. The values are keys in the player's saved state.
enum class AdsInfo {
    DAILY_DIALOG_HINT_FOR_ADS = 10,
    DAILY_INTESTITIAL_FOR_SHOP = 11,
    DAILY_INTERSTITIAL_AFTER_LVL_WINUI = 12,
    DAILY_INTERSTITIAL_AFTER_GAMEUI_USER_CLOSE = 13,
    DAILY_REWARDED_VIDEOS = 15,
    ALLOW_BALLOON_DAILY = 49,
    AFTER_HINT_PLUS_10_COINS = 50,
    DAILY_FREE_HINT = 51,
    UNLIMITED = 999
};

/// As analytics and the log know the cap; empty for a value that is none.
std::string nameOf(AdsInfo cap);

class AdvertiseUtils : public KPXAdvertiseUtils {
public:
    /// Puts the game's caps into the settings.
    static void initAdvertiseUtils();

    static bool canShowAdsFor(AdsInfo cap) { return KPXAdvertiseUtils::canShowAdsFor(static_cast<int>(cap)); }
    /// `GameAds` does this for the ads that it shows.
    static void incrementAdsFor(AdsInfo cap) { KPXAdvertiseUtils::incrementAdsFor(static_cast<int>(cap)); }
};

/// An older numbering of placements, apart from `AdId`.
struct AdsPlacements {
    static constexpr int RewardAds_MoreLives = 1;
    static constexpr int RewardAds_DailyCoins = 2;
    static constexpr int RewardAds_StartLevelMove = 3;
    static constexpr int RewardAds_EndLevelMove = 4;
    static constexpr int InterstitialAds_ClosedGame = 51;
    static constexpr int InterstitialAds_FailedGame = 52;
    static constexpr int InterstitialAds_CompleteGame = 53;

    static std::string toString(int placement);
};

}  // namespace ombrila
