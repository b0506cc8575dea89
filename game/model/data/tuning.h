#pragma once

#include <vector>

namespace ombrila {

class KPXData;

/// The prices, rewards and thresholds of the game. Read them as `GameData::Data_...`.
struct Tuning {
    static inline int Data_startCoins = 150;
    static inline int Data_startFreeHints = 9;

    static inline int Data_levelToShowRateDialog = 15;
    static inline int Data_afterHowManyDaysAgainRateDialog = 3;

    static inline int Data_showBallonAfterLevel = 14;
    static inline int Data_showBalloonUpToPerDay = 2;
    static inline float Data_showBallonAfterLevelStartInS = 30;
    /// The prizes, of which one is drawn.
    static inline std::vector<int> Data_ballonToAdd = {30, 55, 30, 45, 70, 30, 20};

    /// The length at which a definition is cut.
    static inline int Data_maxNumberOfLettersInHint = 150;
    static inline int Data_costSolveWord = 150;
    static inline int Data_costRandomLetter = 40;
    static inline int Data_buttonHintDefinitionPrice = 120;

    static inline int Data_adsRV_WinUI = 50;
    static inline int Data_coinsWatchedVideo_ShopUI = 20;
    static inline int Data_adsRV_GameCoolTimeS = 60;
    static inline int Data_adsRV_MaxPerLevel = 5;
    static inline int Data_adsRV_ShopUICoolTimeS = 180;
    static inline int Data_adsInterstitialAfterWhichLevel = 8;

    static inline int Data_starCoinsToAdd = 2;
    static inline int Data_maxNumberOfStarInGrid = 2;
    static inline int Data_maxNumberOfAdsHintInGrid = 2;
    /// The first levels that get star cells and video cells.
    static inline int Data_LevelForStarCoinsHint = 9;
    static inline int Data_LevelForAdsHint = 14;

    /// Replaces every value by the one stored under its name without "Data_", or by zero.
    static void onLoadGameSettings(KPXData& data);
};

}  // namespace ombrila
