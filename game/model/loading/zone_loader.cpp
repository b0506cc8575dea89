/*
 * Loads the zones from their JSON resource into GameData::zonesData and maps levels to them.
 * parseStartZonesInfo fills the shared list, and createMapFor then turns each level id into an
 * index into it, so the zones must be loaded first and the map made again whenever they change.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/core/data/json_text.h"
#include "framework/core/data/strict.h"
#include "framework/core/files/files_utils.h"
#include "framework/core/log/attempt.h"
#include "game/model/gc.h"
#include "game/model/loading/data_loader.h"
#include "game/model/loading/html_color.h"

namespace ombrila {
namespace {

constexpr const char* kZonesResource = "Data/ZonesInfo.json";

ZoneBackgroundModel readBackground(const Json& object) {
    ZoneBackgroundModel background;
    background.ID = strict::integer(object.at("ID"));
    background.missionID = strict::integer(object.at("mID"));
    object.at("bck").get_to(background.backgroundImage);
    return background;
}

// Both colours are set only once the text has parsed, so a bad one leaves them as they were.
void readColor(const Json& object, ZoneModel& zone) {
    const auto text = object.at("colorTop").get<std::string>();
    const std::optional<Color> color = parseHtmlColor(text);
    if (!color) throw std::invalid_argument("not a colour: " + text);
    zone.levelColor = zone.bottomColor = *color;
}

ZonePtr readZone(const Json& object) {
    auto zone = std::make_shared<ZoneModel>();
    zone->fromID = strict::integer(object.at("fromID"));
    zone->toID = strict::integer(object.at("toID"));
    object.at("zone").get_to(zone->zone);
    object.at("zoneImage").get_to(zone->zoneImage);
    // Absent or null "backgrounds" leave the zone without any.
    if (const auto list = object.find("backgrounds"); list != object.end() && !list->is_null()) {
        for (const Json& background : strict::list(*list)) {
            zone->missionsBackgroudnList.push_back(readBackground(background));
        }
    }
    // The colour has its own attempt and comes last, when the rest of the zone is already filled
    // in.
    attempt("Error in parsing color!", [&] { readColor(object, *zone); });
    return zone;
}

// A zone that throws ends the loop; those added before it stay in the list.
void addZones(std::string_view text) {
    const Json root = parseJson(text);
    for (const Json& object : strict::list(root.at("zones"))) {
        ZonePtr zone = readZone(object);
        // Zones that begin after the last level are read and then dropped.
        if (zone->fromID <= GameData::getMaxLevels()) GameData::addGameZone(std::move(zone));
    }
    KPX::i(fmt::format("Zones size: {}", GameData::zonesData.size()));
}

}  // namespace

void JSONUtils::parseStartZonesInfo() {
    const std::optional<std::string> text = KPXFilesUtils::readResource(kZonesResource);
    if (!text) throw std::runtime_error(fmt::format("{} is missing", kZonesResource));
    // Cleared only after the resource was found, so a missing one throws with the earlier zones
    // still in place.
    GameData::zonesData.clear();
    attempt("Error in loading zones from json file!!!", [&] { addZones(*text); });
    GC::screens().updateProgress();
}

// Walks levels and zones side by side, and the position never goes back, so the ids must come in
// the order of the zones. With zones holding 1 to 10 and 11 to 20, the ids 9, 10, 12 give 0, 0, 1.
// Without zones the list stays empty.
void JSONUtils::createMapFor(std::vector<int>& list, const LevelList& levels) {
    const std::vector<ZonePtr>& zones = GameData::zonesData;
    list.clear();
    std::size_t position = 0;
    std::int64_t previousId = 0;
    for (const int id : levels.ids()) {
        if (zones.empty()) break;
        // A level that no later zone holds ends up in the last.
        while (position + 1 < zones.size() && !zones[position]->existInLevelRange(id)) ++position;
        list.push_back(static_cast<int>(position));
        // A gap is logged once, by the id just before the level: 12 after 10 reports 11, and 15
        // after 10 reports only 14. The first id is compared with 0, so a list that starts at 1
        // reports nothing.
        if (zones[position]->existInLevelRange(id) && id != previousId + 1) {
            KPX::e(fmt::format("(OB)Missing lvl: {}", std::int64_t{id} - 1));
        }
        previousId = id;
    }
    KPX::i(fmt::format("Creating map for > {}", list.size()));
}

}  // namespace ombrila
