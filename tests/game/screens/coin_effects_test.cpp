/*
 * Adds coins to the player's total and then plays the flight of coins to the counter, checking the
 * state right after the start and again three seconds later. The counter lags behind the true
 * total until the flight is over, and input stays frozen meanwhile.
 */
#include <gmock/gmock.h>

#include "framework/ui/text/label.h"
#include "game/model/gc.h"
#include "game/screens/effects/coin_counter.h"
#include "game/screens/effects/effect_manager.h"
#include "game/screens/effects/flying_effects.h"
#include "tests/support/test_player.h"

namespace ombrila {
namespace {

TEST(CoinFlight, CountsUpToTheTrueTotalAndThenGivesInputBack) {
    // The rewards add up from 150 coins: 150 + 7 = 157, + 25 = 182, + 12,168 = 12,350 shown as
    // 12.4K, + 111,106 = 123,456 shown as 123K. At most 20 coins fly, however large the reward.
    const struct {
        int reward;
        int flying;
        const char* shown;
    } cases[] = {{0, 0, "150"}, {7, 7, "157"}, {25, 20, "182"}, {12'168, 20, "12.4K"}, {111'106, 20, "123K"}};
    TestPlayer player;
    player.enterLevel();
    CoinCounter& counter = *GC::getActiveCounter();
    for (const auto& [reward, flying, shown] : cases) {
        const std::int64_t before = GC::game()->coins;
        int ends = 0;
        GC::updateValueForCoins(reward);
        GC::playCoinEffect(
            &counter, reward, nullptr, [&ends] { ++ends; }, true);
        EXPECT_EQ(counter.getCounterValue(), before);
        EXPECT_EQ(IKPXContent::Count<VelqoCollectionEffect>(), flying);
        EXPECT_EQ(player.sees("FreezeInvisibleUI"), reward > 0);

        player.wait(3s);
        EXPECT_EQ(counter.lValue->text(), shown);
        // The callback runs once for a reward of 0 too, although nothing flies.
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(player.sees("FreezeInvisibleUI"));
        EXPECT_EQ(IKPXContent::Count<IKPXContent>(), 0);
    }
}

}  // namespace
}  // namespace ombrila
