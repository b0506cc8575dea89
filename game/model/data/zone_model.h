#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"

namespace ombrila {

struct ZoneBackgroundModel {
    int ID = -1;
    int missionID = -1;
    std::string backgroundImage;
};

/// A place of the journey: a range of levels with their colour and pictures.
struct ZoneModel {
    /// The position in `GameData::zonesData`.
    int zonePosID = -1;
    /// Level ids, both included.
    int fromID = 0;
    int toID = 0;
    /// The name, in upper case.
    std::string zone;
    std::string zoneImage;
    Color levelColor;
    Color bottomColor;
    /// One for each level from `fromID` on.
    std::vector<ZoneBackgroundModel> missionsBackgroudnList;

    bool existInLevelRange(int id) const { return fromID <= id && id <= toID; }
    /// A level before the list takes its last picture, one past it the first. Empty without any.
    std::string getBackgroundForMission(int id) const;
    /// Each name once, in order.
    std::vector<std::string> getAllBackgrounds() const;
};

using ZonePtr = std::shared_ptr<ZoneModel>;

}  // namespace ombrila
