#pragma once

#include <cstdint>

#include "services/game/game_center_tables.h"
#include "services/game_center/game_center.h"
#include "services/game_center/game_services.h"
#include "services/module_factory.h"

namespace ombrila {

class GCGameCenter : public KPXGameCenter {
public:
    /// The preference with the time of the last update, in minutes since 1970.
    static constexpr const char* LEADERBOARDS_SAVE_NAME = "getLastLeaderboardsUpdateInMinutes";

    explicit GCGameCenter(ModuleFactory<GameServices> makeServices)
        : makeServices_(std::move(makeServices)) {}

    static std::int64_t getLastLeaderboardsUpdateInMinutes();
    /// Allows one update in six minutes.
    static bool canUpdateLeaderboards();
    static void update();
    void loadUserLeaderboardsScore() {}

protected:
    void attachBase() override;
    void onAddAllAchievementsAndLeaderboards() override;

private:
    ModuleFactory<GameServices> makeServices_;
};

}  // namespace ombrila
