/*
 * Drives one player and one meter through two phases: busy play, where each frame's draw calls are
 * bounded, then rest on a series of screens, where no frame may allocate.
 */
#include <gmock/gmock.h>

#include "tests/support/test_player.h"
#include "tools/bench/scenarios.h"

namespace ombrila::bench {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Field;
using testing::IsEmpty;
using testing::Not;

TEST(Limits, ABusyBoardTakesFewDrawCallsAndAScreenAtRestAllocatesNothing) {
    TestPlayer player;
    enterLargestLevel(player);
    FrameMeter meter{player, {540, 960}};

    const std::vector<Frame> busy = playBusily(player, meter, 2);
    EXPECT_THAT(busy, Each(Field(&Frame::drawCalls, AllOf(testing::Gt(0), testing::Le(kMostDrawCalls)))));
    // Which shows that allocations are counted at all.
    EXPECT_THAT(busy, testing::Contains(Field(&Frame::allocations, testing::Gt(0))));

    for (const auto& [screen, frames] : restOnEachScreen(player, meter)) {
        // Counting over no frames gives 0, so without this check a screen that was never metered
        // would pass the next line.
        EXPECT_THAT(frames, Not(IsEmpty()));
        EXPECT_EQ(std::ranges::count_if(frames, &Frame::allocations), 0) << screen;
    }
}

}  // namespace
}  // namespace ombrila::bench
