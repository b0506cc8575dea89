#pragma once

#include <map>
#include <string>

namespace ombrila {

/// A leaderboard or an achievement: the game's key for it, and its id in each store.
struct KPXGameCenterItem {
    KPXGameCenterItem(const std::string& key, bool achievement)
        : KPXGameCenterItem(key, achievement, key, key) {}
    KPXGameCenterItem(std::string key, bool achievement, std::string iOSId, std::string androidId);

    const std::string& ID() const { return _ski; }
    /// Its id in this platform's store.
    const std::string& SKI() const;

    /// Lines for a table such as `GenLeaderboard`: the item, its key, and its entry in a map.
    std::string toCode() const;
    std::string toCodeVar() const;
    std::string toCodeDict() const;

    std::string _ski;
    bool isAchievement;
    std::string idIOS;
    std::string idGooglePlay;
};

using GameCenterItems = std::map<std::string, KPXGameCenterItem>;

}  // namespace ombrila
