/*
 * Feeds the counter with the player's coins and writes the running value in short form, with an
 * optional circle effect.
 */
#include "game/screens/effects/coin_counter.h"

#include "framework/ui/text/label.h"
#include "game/model/gc.h"
#include "game/screens/effects/highlights.h"
#include "game/screens/widgets/short_number.h"

namespace ombrila {

namespace {

constexpr std::int64_t kFirstShortened = 10'000;

}  // namespace

std::int64_t CoinCounter::getValue() {
    return GC::game()->coins;
}

void CoinCounter::refreshCounter() {
    // Draws activeCounterValue, not the total that getValue reads.
    lValue->setText(shortNumber(activeCounterValue, kFirstShortened));
}

void CoinCounter::playCircleEffect() {
    if (effectCircleScaleOut) effectCircleScaleOut->onPlayForACounter();
}

}  // namespace ombrila
