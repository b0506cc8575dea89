#include "tools/levels/difficulty.h"

#include <algorithm>
#include <string_view>

namespace ombrila::levels {
namespace {

/// A value that grows evenly from the first level of a stage to its last.
struct Ramp {
    int from;
    int to;
};

struct Stage {
    int lastLevel;
    std::string_view wheelSizes;  ///< a digit for each level, over and over; the first is the stage's largest
    Ramp words;
    int fewestWords;
    Ramp vocabulary;
};

// A lexicon has only a few hundred good wheels of each size, so the long stages mix sizes.
// clang-format off
constexpr Stage kStages[] = {
    // last level  wheel sizes   words     fewest  vocabulary
    {2,            "3",          {2, 3},   2,      {15, 15}},
    {12,           "4",          {3, 4},   3,      {20, 30}},
    {60,           "555554",     {4, 7},   3,      {30, 55}},
    {280,          "66656665",   {6, 9},   5,      {55, 90}},
    {680,          "7767776776", {9, 12},  7,      {90, 100}},
    {kLevelCount,  "8876887878", {11, 14}, 8,      {100, 100}},
};
// clang-format on

}  // namespace

Difficulty difficultyOf(int levelId) {
    const Stage* stage = kStages;
    int firstLevel = 1;
    while (levelId > stage->lastLevel && stage->lastLevel < kLevelCount) firstLevel = stage++->lastLevel + 1;

    const int step = levelId - firstLevel;
    const int length = stage->lastLevel - firstLevel + 1;
    const auto valueOf = [&](Ramp ramp) {
        return std::min(ramp.to, ramp.from + (ramp.to - ramp.from + 1) * step / length);
    };

    const char size = stage->wheelSizes[step % stage->wheelSizes.size()];
    const int lettersFewer = stage->wheelSizes.front() - size;
    return {.letters = size - '0',
            .words = std::max(stage->fewestWords, valueOf(stage->words) - 2 * lettersFewer),
            .fewestWords = stage->fewestWords,
            .vocabulary = valueOf(stage->vocabulary)};
}

}  // namespace ombrila::levels
