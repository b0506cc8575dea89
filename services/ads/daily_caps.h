#pragma once

#include <string>

namespace ombrila {

/// How many ads of each cap were shown today. The caps are in the settings, and the counters in the
/// player's state, as "day of the month|count". Without caps everything is allowed and nothing counted.
class KPXAdvertiseUtils {
public:
    /// Starts the counter afresh on a new day.
    static bool canShowAdsFor(int placementID);
    /// Counts one ad, and saves.
    static void incrementAdsFor(int placementID);

    /// The date, by the local clock (`KPXUtils::getTodaysLocalDate`).
    static int todayDay();
    static bool isToday(int day) { return day == todayDay(); }

    static std::string getStringInSave(const std::string& name, const std::string& defValue);
    static void setStringInSave(const std::string& name, std::string value);
};

}  // namespace ombrila
