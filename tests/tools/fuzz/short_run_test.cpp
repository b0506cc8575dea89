/*
 * Feeds each target its seeds as they are, then 250 damaged copies of them, and fails when the
 * target lets an exception out; the fixed random seed makes a failure repeatable.
 */
#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "tools/fuzz/mutation.h"
#include "tools/fuzz/stand.h"
#include "tools/fuzz/targets.h"

namespace ombrila::fuzz {
namespace {

constexpr int kInputs = 250;
constexpr int kMostChanges = 3;

class Fuzz : public testing::TestWithParam<std::size_t> {};

/// The same inputs each time, and no search for better ones: that is for tools/fuzz/run.
TEST_P(Fuzz, DamagedFilesDoNoHarm) {
    const Target& target = targets()[GetParam()];
    const std::vector<std::string> seeds = seedsOf(target.name);
    const TempFolder folder;
    // One stand takes all the inputs of a target, one after another.
    Stand stand{folder.path()};
    Random random{1};

    for (const std::string& seed : seeds) ASSERT_NO_THROW(target.feed(stand, seed)) << seed;
    for (int number = 0; number < kInputs; ++number) {
        std::string input = seeds[number % seeds.size()];
        // The count runs down to 0 inclusive, so a draw of 0 still mutates the input once and a
        // draw of 2 does so three times.
        for (int left = random.range(0, kMostChanges); left >= 0; --left) input = mutated(input, random);
        ASSERT_NO_THROW(target.feed(stand, input)) << testing::PrintToString(input);
    }
}

INSTANTIATE_TEST_SUITE_P(Short, Fuzz, testing::Range<std::size_t>(0, targets().size()),
                         [](const auto& each) { return targets()[each.param].name; });

}  // namespace
}  // namespace ombrila::fuzz
