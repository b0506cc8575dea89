/*
 * Takes a test player into a level with chosen means and tells when it can be played. The setters
 * change the game's state directly and then restart, so that the game comes up with the new values
 * as it would for a returning player.
 */
#include "tests/support/level_player.h"

#include <algorithm>

#include "game/board/grid/grid_manager.h"
#include "game/screens/hud/hud_ui.h"
#include "tools/pilot/sight.h"

namespace ombrila {

void LevelPlayer::useLanguage(const std::string& language) {
    enterLevel();
    GC::game()->language = GC::game()->mapLanguage = language;
    restart();
}

void LevelPlayer::openLevel(int level, int coins, int freeLetters) {
    skipTo(level);
    GC::game()->coins = coins;
    GC::game()->userSpecial_freeLetters = freeLetters;
    comeBack();
}

int LevelPlayer::findLevel(const LevelTest& isWanted) {
    constexpr int kLastWithGift = 10;
    enterLevel();
    for (const LevelPtr& level : GameData::gameLevels) {
        // The comparison is strict, so level 11 is the first that can be returned.
        if (level->lvlID > kLastWithGift && isWanted(*level)) return level->lvlID;
    }
    throw PilotError("no level is of the wanted kind");
}

void LevelPlayer::comeBack(Duration time) {
    restart(time);
    // Or the daily reward would add to the player's means.
    GC::game()->updateDailyRewardLastDate();
    enterLevel();
    waitForVideo();
}

void LevelPlayer::tapCell(int cell) {
    // Goes through the cell's name, so it is an ordinary tap like that on a button.
    tap(GameHudUI::mapMgr()->getButtonOf(cell)->node().name());
}

int LevelPlayer::cells(GridMapType state) {
    return static_cast<int>(std::ranges::count(GC::game()->getActiveLVL()->activeMapGrid, state));
}

bool LevelPlayer::isPlaying() {
    // The time scale is checked too, because a paused game can look ready.
    return panels() == Panels{GameHudUI::kName} && !sight::readyWheel().empty() && engine().time().scale == 1;
}

}  // namespace ombrila
