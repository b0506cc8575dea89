/*
 * Changes the active level from inside a running level, then restarts the game and enters a level
 * again.
 */
#include "tools/pilot/head_start.h"

#include "game/model/gc.h"
#include "tools/pilot/pilot.h"

namespace ombrila {

void giveHeadStart(Pilot& pilot, int level) {
    pilot.enterLevel();
    GC::game()->setActiveLevels({level - 1, true});
    GC::game()->startANewMap({level, false});
    pilot.restart();
    pilot.enterLevel();
}

}  // namespace ombrila
