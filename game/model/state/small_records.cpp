/*
 * Converts small records to JSON and back under the short keys `c1` and `c2`, whose meaning
 * differs from class to class. Both readers work inside `attempt` and return its result.
 */
#include "game/model/state/small_records.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/core/log/attempt.h"

namespace ombrila {

void SavedLastLevel::updateToLevel(int level) {
    // Winning level 5 after level 8 keeps 8, but the coin is marked as taken in either case.
    levelID = std::max(levelID, level);
    wasCoinTaken = true;
}

Json SavedLastLevel::getJSON() const {
    return {{"c1", levelID}, {"c2", wasCoinTaken}};
}

bool SavedLastLevel::fromJSON(const Json& jsonData) {
    return attempt("Error in fromJSON SavedLastLevel", [&] {
        // Turns a value of the wrong shape into an error that `attempt` handles like the others.
        if (!jsonData.is_object()) throw std::invalid_argument("not an object");
        levelID = readInt("c1", jsonData);
        wasCoinTaken = readBool("c2", jsonData);
    });
}

Json CustomGameConfig::getJSON() const {
    return {{"c1", coins}, {"c2", score}};
}

bool CustomGameConfig::fromJSON(const Json& jsonData) {
    return attempt("Error in fromJSON " + getSaveName(), [&] {
        coins = readLong("c1", jsonData);
        score = readLong("c2", jsonData);
    });
}

std::string RandomNotifyData::getSave() const {
    // Day 32, minute 5000 and text 7 become "32|5000|7"; the order is part of the saved form.
    return fmt::format("{}|{}|{}", dayOfAYear, timestampToShow, textID);
}

}  // namespace ombrila
