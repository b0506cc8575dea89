/*
 * Picks a level's background by its distance from the zone's first level, and lists the distinct
 * pictures with a linear search.
 */
#include "game/model/data/zone_model.h"

#include <algorithm>
#include <cstdint>

namespace ombrila {

std::string ZoneModel::getBackgroundForMission(int id) const {
    const auto& list = missionsBackgroudnList;
    if (list.empty()) return {};
    // Widened before subtracting so that extreme ids cannot overflow. With `fromID` 11, level 13
    // gives index 2.
    const std::int64_t index = std::int64_t{id} - fromID;
    if (index < 0) return list.back().backgroundImage;
    return (index < std::ssize(list) ? list[index] : list.front()).backgroundImage;
}

std::vector<std::string> ZoneModel::getAllBackgrounds() const {
    std::vector<std::string> names;
    for (const ZoneBackgroundModel& background : missionsBackgroudnList) {
        if (std::ranges::find(names, background.backgroundImage) == names.end()) {
            names.push_back(background.backgroundImage);
        }
    }
    return names;
}

}  // namespace ombrila
