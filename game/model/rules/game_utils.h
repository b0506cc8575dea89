#pragma once

#include <cstdint>
#include <string>

namespace ombrila {

class CoinCounter;

/// Paying with coins, and keeping the effects that point at help from nagging.
struct GUtils {
    static constexpr const char* EFF_FREE_HINT = "EFF_FREE_HINT";
    static constexpr const char* EFF_NORM_RANDOM = "EFF_NORM_RANDOM";
    static constexpr const char* EFF_DICTIONARY = "EFF_DICTIONARY";

    static bool canBuyForCoins(std::int64_t cost);
    /// Pays, or opens the shop and answers false. The counter may be null. The caller saves.
    static bool tryToBuyForCoins(std::int64_t cost, CoinCounter* coinCounter);
    /// In thousands from 10000 on: "12K".
    static std::string formatMoney(std::int64_t value);

    /// True three times for each effect in a level.
    static bool canShowEffectFor(const std::string& key);
    /// Lets the effects show again.
    static void clearLevelTempValues();
};

}  // namespace ombrila
