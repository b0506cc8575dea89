/*
 * Turns the item lists into lookup tables by key, and builds the leaderboard list from the
 * settings.
 */
#include "services/game/game_center_tables.h"

#include "engine/engine.h"

namespace ombrila {

GameCenterItems GameCenterTable::byKey(const Items& items) {
    GameCenterItems found;
    // If two items share a key, the first one stays.
    for (const KPXGameCenterItem& item : items) found.try_emplace(item.ID(), item);
    return found;
}

StoreIds GameCenterTable::storeIdsOf(const Items& items) {
    StoreIds ids;
    for (const KPXGameCenterItem& item : items) addToShopProd(ids, item.ID(), item.SKI());
    return ids;
}

GameCenterTable::Items GenLeaderboard::leaderboardList() {
    const std::string& id = engine().settings().text("starLeaderboard");
    // The one setting fills both id fields.
    return {{leaderboardStarMaster, false, id, id}};
}

}  // namespace ombrila
