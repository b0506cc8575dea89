#pragma once

#include <functional>
#include <string>

#include "game/model/gc.h"
#include "tests/support/test_player.h"

namespace ombrila {

/// A `TestPlayer` who knows the way round the level screen.
class LevelPlayer : public TestPlayer {
public:
    using TestPlayer::TestPlayer;
    using LevelTest = std::function<bool(const LevelModel&)>;

    /// For the interface and the words.
    void useLanguage(const std::string& language);
    /// Goes into the level with these means, and waits for the grid and the first video.
    void openLevel(int level, int coins = 0, int freeLetters = 0);
    /// The first level past the tutorials and the gifts that passes the test.
    int findLevel(const LevelTest& isWanted);
    /// Starts the game again after that time, and goes back into the level.
    void comeBack(Duration time = {});

    void tapCell(int cell);

    /// How many cells are in that state.
    static int cells(GridMapType state);
    /// Nothing is in front of the level, and its wheel takes strokes.
    static bool isPlaying();
};

}  // namespace ombrila
