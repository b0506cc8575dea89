#include "game/screens/effects/coin_counter.h"

#include <fmt/format.h>

#include "framework/ui/text/label.h"
#include "game/model/gc.h"
#include "game/screens/effects/highlights.h"

namespace ombrila {

namespace {

std::string shortForm(std::int64_t coins) {
    if (coins < 10'000) return std::to_string(coins);
    if (coins >= 100'000) return fmt::format("{}K", coins / 1000);
    const std::int64_t hundreds = (coins + 50) / 100;
    return fmt::format("{}.{}K", hundreds / 10, hundreds % 10);
}

}  // namespace

std::int64_t CoinCounter::getValue() {
    return GC::game()->coins;
}

void CoinCounter::refreshCounter() {
    lValue->setText(shortForm(activeCounterValue));
}

void CoinCounter::playCircleEffect() {
    if (effectCircleScaleOut) effectCircleScaleOut->onPlayForACounter();
}

}  // namespace ombrila
