/*
 * Handles coin payments and amounts, and limits how often an effect shows in a level through a
 * small record in the preferences.
 */
#include "game/model/rules/game_utils.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/engine.h"
#include "framework/core/utils/strings.h"
#include "game/model/gc.h"

namespace ombrila {
namespace {

/// An effect's preference is "level|repeats".
constexpr const char* kNeverShown = "-1|0";
constexpr int kShowingsPerLevel = 3;

constexpr std::int64_t kFirstShortenedAmount = 10000;

// Gives 0 for a record of another level, otherwise the stored number plus one: in level 12, "12|1"
// gives 2.
int showingsIn(int level, std::string_view record) {
    const auto parts = strings::split(record, "|");
    if (parts.size() != 2 || strings::toNumber<int>(parts[0]) != level) return 0;
    return strings::toNumber<std::uint8_t>(parts[1]).value_or(0) + 1;
}

}  // namespace

bool GUtils::canBuyForCoins(std::int64_t cost) {
    return GC::game()->coins >= cost;
}

bool GUtils::tryToBuyForCoins(std::int64_t cost, CoinCounter* coinCounter) {
    // The sign of the cost does not matter: 50 and -50 both take 50 coins.
    const std::int64_t amount = std::abs(cost);
    if (!canBuyForCoins(amount)) {
        GC::screens().offerCoins(coinCounter);
        return false;
    }
    GC::updateValueForCoins(-amount);
    if (coinCounter) GC::screens().showCoinsSpent(*coinCounter, amount);
    return true;
}

// The division cuts off the rest, so 12999 becomes "12K".
std::string GUtils::formatMoney(std::int64_t value) {
    return value < kFirstShortenedAmount ? std::to_string(value) : fmt::format("{}K", value / 1000);
}

bool GUtils::canShowEffectFor(const std::string& key) {
    const int level = GC::activeLevel.level;
    const int showings = showingsIn(level, KPX::settingsGet(key, kNeverShown));
    // The showings 0, 1 and 2 are saved and allowed. At 3 nothing is saved, so later calls are
    // refused too.
    if (showings >= kShowingsPerLevel) return false;
    KPX::settingsSave(key, fmt::format("{}|{}", level, showings));
    return true;
}

void GUtils::clearLevelTempValues() {
    for (const char* key : {EFF_FREE_HINT, EFF_NORM_RANDOM, EFF_DICTIONARY}) {
        engine().preferences().setText(key, kNeverShown);
    }
}

}  // namespace ombrila
