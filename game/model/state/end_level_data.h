#pragma once

namespace ombrila {

/// What a win came to. The coins are not paid yet: the win screen does that.
struct EndLevelData {
    /// This win earns coins.
    bool isFirstTimeLevelUnlocked = false;
    bool needToUnlockNewZone = false;
    /// The next level is part of the tutorial.
    bool isTutorialLvl = false;
    /// The coins.
    int scoreToAdd = 0;
    int nextLevelMapId = -1;
    /// The level that was won.
    int activePreviousLevel = -1;
    int foundWords = 0;
};

}  // namespace ombrila
