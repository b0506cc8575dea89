#pragma once

#include <map>
#include <string>
#include <vector>

#include "services/game_center/game_center_item.h"

namespace ombrila {

/// Store ids by key.
using StoreIds = std::map<std::string, std::string>;

/// What the two tables below share.
struct GameCenterTable {
    using Items = std::vector<KPXGameCenterItem>;

    /// Leaves a key that is there as it is.
    static void addToShopProd(StoreIds& ids, const std::string& key, const std::string& id) {
        ids.try_emplace(key, id);
    }

protected:
    static GameCenterItems byKey(const Items& items);
    static StoreIds storeIdsOf(const Items& items);
};

/// The game's leaderboards. Their store ids are settings.
struct GenLeaderboard : GameCenterTable {
    static constexpr const char* leaderboardStarMaster = "leaderboardStarMaster";

    static Items leaderboardList();
    static GameCenterItems productDictionary() { return byKey(leaderboardList()); }
    static StoreIds listOfSkiToLeaderboardNames() { return storeIdsOf(leaderboardList()); }
};

/// The game's achievements. It awards none yet, so the one entry only holds the place.
struct GenAchievement : GameCenterTable {
    static constexpr const char* achievementID = "achievementID";

    static Items achievementList() { return {{achievementID, true}}; }
    static GameCenterItems productDictionary() { return byKey(achievementList()); }
    static StoreIds listOfSkiToAchievementNames() { return storeIdsOf(achievementList()); }
};

}  // namespace ombrila
