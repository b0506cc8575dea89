/*
 * Copies loaded game settings into the static fields of Tuning and can put the built-in values
 * back when a run ends. Tables pair each setting's key with the address of its field, and both
 * loading and restoring walk the same tables.
 */
#include "game/model/data/tuning.h"

#include <array>

#include "engine/base/run_end.h"
#include "framework/core/data/tuning_data.h"

namespace ombrila {
namespace {

template <class T>
struct Value {
    const char* key;
    T* field;
    // Captured from the field when the table is built, so the tables must exist before
    // onLoadGameSettings first writes. It has to stay declared after field, since members are
    // initialised in that order.
    T builtIn = *field;
};

// A whole-number setting needs a row here to be both loaded and restored. The rows are const, but
// they point at fields that can be written.
const auto kWholeNumbers = std::to_array<Value<int>>({
    {"startCoins", &Tuning::Data_startCoins},
    {"startFreeHints", &Tuning::Data_startFreeHints},
    {"levelToShowRateDialog", &Tuning::Data_levelToShowRateDialog},
    {"afterHowManyDaysAgainRateDialog", &Tuning::Data_afterHowManyDaysAgainRateDialog},
    {"showBallonAfterLevel", &Tuning::Data_showBallonAfterLevel},
    {"showBalloonUpToPerDay", &Tuning::Data_showBalloonUpToPerDay},
    {"maxNumberOfLettersInHint", &Tuning::Data_maxNumberOfLettersInHint},
    {"costSolveWord", &Tuning::Data_costSolveWord},
    {"costRandomLetter", &Tuning::Data_costRandomLetter},
    {"buttonHintDefinitionPrice", &Tuning::Data_buttonHintDefinitionPrice},
    {"adsRV_WinUI", &Tuning::Data_adsRV_WinUI},
    {"coinsWatchedVideo_ShopUI", &Tuning::Data_coinsWatchedVideo_ShopUI},
    {"adsRV_GameCoolTimeS", &Tuning::Data_adsRV_GameCoolTimeS},
    {"adsRV_MaxPerLevel", &Tuning::Data_adsRV_MaxPerLevel},
    {"adsRV_ShopUICoolTimeS", &Tuning::Data_adsRV_ShopUICoolTimeS},
    {"adsInterstitialAfterWhichLevel", &Tuning::Data_adsInterstitialAfterWhichLevel},
    {"starCoinsToAdd", &Tuning::Data_starCoinsToAdd},
    {"maxNumberOfStarInGrid", &Tuning::Data_maxNumberOfStarInGrid},
    {"maxNumberOfAdsHintInGrid", &Tuning::Data_maxNumberOfAdsHintInGrid},
    {"LevelForStarCoinsHint", &Tuning::Data_LevelForStarCoinsHint},
    {"LevelForAdsHint", &Tuning::Data_LevelForAdsHint},
});
const Value<float> kBalloonDelay{"showBallonAfterLevelStartInS", &Tuning::Data_showBallonAfterLevelStartInS};
const Value<std::vector<int>> kBalloonPrizes{"ballonToAdd", &Tuning::Data_ballonToAdd};

const OnRunEnd restoreBuiltInValues{[] {
    for (const Value<int>& value : kWholeNumbers) *value.field = value.builtIn;
    *kBalloonDelay.field = kBalloonDelay.builtIn;
    *kBalloonPrizes.field = kBalloonPrizes.builtIn;
}};

}  // namespace

void Tuning::onLoadGameSettings(KPXData& data) {
    // Each listed field is overwritten on every load, so nothing from an earlier load remains in
    // it.
    for (const Value<int>& value : kWholeNumbers) *value.field = data.getInt(value.key, 0);
    *kBalloonDelay.field = data.getFloat(kBalloonDelay.key, 0);
    // Null here empties the prize list and does not keep the built-in one, so code that picks a
    // prize must allow for an empty list.
    const std::vector<int>* prizes = data.getIArray(kBalloonPrizes.key);
    *kBalloonPrizes.field = prizes ? *prizes : std::vector<int>{};
}

}  // namespace ombrila
