#pragma once

namespace ombrila::levels {

/// The game never reaches the last level, so players have 1,100.
constexpr int kLevelCount = 1101;

/// What a level should be like.
struct Difficulty {
    int letters = 0;      ///< on the wheel
    int words = 0;        ///< in the grid, if the wheel has them
    int fewestWords = 0;  ///< in the grid, whatever the wheel
    int vocabulary = 0;   ///< how much of the lexicon is in play, in percent from its familiar end
};

/// Rises with the id, which starts at 1, with an easier level every few.
Difficulty difficultyOf(int levelId);

}  // namespace ombrila::levels
