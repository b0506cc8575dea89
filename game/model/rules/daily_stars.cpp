/*
 * Keeps one settings record per language with a day and the levels won on it. Both the question
 * and the update go through starredToday, so a record of another day counts as none and the next
 * win overwrites it.
 */
#include "game/model/rules/daily_stars.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "engine/base/utf8.h"
#include "framework/core/data/strict.h"
#include "framework/core/kpx.h"
#include "framework/core/utils/utils.h"

namespace ombrila {
namespace {

/// The record's list of levels, if it is of today. Throws when its day is no number.
std::optional<std::string> starredToday(std::string_view language) {
    const std::string record = KPX::settingsGet(StarUtils::getId(language), std::string{});
    const auto parts = strings::split(record, "|");
    // The number of parts is checked first, so the empty default of a missing record gives nothing
    // instead of throwing.
    if (parts.size() != 2 || strict::number(parts[0]) != KPXUtils::getTodaysDay()) return std::nullopt;
    return std::string(parts[1]);
}

}  // namespace

std::string StarUtils::getId(std::string_view language) {
    return utf8::toLower(language) + "_star";
}

std::vector<int> StarUtils::readWonMissions(std::string_view text) {
    std::vector<int> levels;
    for (const std::string_view item : strings::split(text, ",")) levels.push_back(strict::number(item));
    return levels;
}

// A record that cannot be parsed grants the stars.
bool StarUtils::canAddStarsForLevel(int level, std::string_view language) {
    try {
        const auto list = starredToday(language);
        return !list || std::ranges::count(readWonMissions(*list), level) == 0;
    } catch (const std::invalid_argument&) {
        KPX::e("Some error occured while parsing canAddStarsForLevel");
        return true;
    }
}

// Does not look for the level in the list, so a second call adds it again. On day 120, "120|4"
// becomes "120|4,9" for level 9; a damaged day starts a new list.
void StarUtils::addStarForLevel(int level, std::string_view language) {
    std::string earlier;
    try {
        if (const auto list = starredToday(language)) earlier = *list + ',';
    } catch (const std::invalid_argument&) {
        KPX::e("Some error occured while parsing addStarForLevel");
    }
    KPX::settingsSave(getId(language), fmt::format("{}|{}{}", KPXUtils::getTodaysDay(), earlier, level));
}

}  // namespace ombrila
