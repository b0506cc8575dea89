#include "game/screens/hud/star_counter.h"

#include <fmt/format.h>

#include "framework/ui/text/label.h"
#include "game/model/gc.h"
#include "game/screens/effects/highlights.h"
#include "game/screens/sounds.h"
#include "services/game/game_center.h"
#include "services/game/game_center_tables.h"

namespace ombrila {

std::string StarCounter::shortForm(std::int64_t stars) {
    if (stars < 1000) return std::to_string(stars);
    if (stars >= 10'000) return fmt::format("{}K", stars / 1000);
    const std::int64_t hundreds = (stars + 50) / 100;
    return fmt::format("{}.{}K", hundreds / 10, hundreds % 10);
}

std::int64_t StarCounter::getValue() {
    return GC::game()->starNumber;
}

void StarCounter::refreshCounter() {
    lValue->setText(shortForm(activeCounterValue));
}

void StarCounter::playCircleEffect() const {
    effectCircleScaleOut->onPlayForACounter();
}

void StarCounter::onAwake() {
    updateAutoRefresh(true);
    addCounterClickDelegate(withClick([] {
        if (KPXGameCenter* services = KPX::gameCenter())
            services->showLeaderboardsWithID(GenLeaderboard::leaderboardStarMaster);
    }));
}

}  // namespace ombrila
