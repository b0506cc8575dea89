#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ombrila {

/// Remembers the levels won today, since a level gives its stars only once a day.
struct StarUtils {
    /// The preference that holds a word language's record: "day|level,level".
    static std::string getId(std::string_view language);
    /// Throws std::invalid_argument at an item that is no number.
    static std::vector<int> readWonMissions(std::string_view text);

    static bool canAddStarsForLevel(int level, std::string_view language);
    static void addStarForLevel(int level, std::string_view language);
};

}  // namespace ombrila
