/*
 * Shows the game's star total in shortened form and opens the star leaderboard on a tap.
 */
#include "game/screens/hud/star_counter.h"

#include "framework/ui/text/label.h"
#include "game/model/gc.h"
#include "game/screens/effects/highlights.h"
#include "game/screens/sounds.h"
#include "game/screens/widgets/short_number.h"
#include "services/game/game_center.h"
#include "services/game/game_center_tables.h"

namespace ombrila {

namespace {

constexpr std::int64_t kFirstShortened = 1000;

}  // namespace

std::int64_t StarCounter::getValue() {
    return GC::game()->starNumber;
}

void StarCounter::refreshCounter() {
    // Takes the base's activeCounterValue rather than getValue, so the label follows the value the
    // counter is showing at the moment.
    lValue->setText(shortNumber(activeCounterValue, kFirstShortened));
}

void StarCounter::playCircleEffect() const {
    effectCircleScaleOut->onPlayForACounter();
}

void StarCounter::onAwake() {
    updateAutoRefresh(true);
    addCounterClickDelegate(withClick([] {
        // Without a game service the tap does nothing.
        if (KPXGameCenter* services = KPX::gameCenter())
            services->showLeaderboardsWithID(GenLeaderboard::leaderboardStarMaster);
    }));
}

}  // namespace ombrila
