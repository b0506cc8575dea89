/*
 * Answers lookups in the static level, zone and dictionary data, and links levels to zones by
 * position. A zone's index in zonesData is the number that map_levelsZoneOB holds, so the order in
 * which zones are added matters. prepareZoneLevelsForOB reads both the levels and the zones, so it
 * has to run after they are filled.
 */
#include "game/model/data/game_data.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/run_end.h"
#include "engine/base/utf8.h"
#include "game/model/gc.h"

namespace ombrila {
namespace {

const OnRunEnd forgetData{[] {
    GameData::gameLevels = {};
    GameData::zonesData.clear();
    GameData::map_levelsZoneOB.clear();
    GameData::obZonesLevels.clear();
    GameData::dictionaryWords.clear();
    GameData::oldLvlModel.reset();
    GameData::loadedLanguage.clear();
}};

bool hasZone(int levelId) {
    return levelId >= 1 && levelId <= std::ssize(GameData::map_levelsZoneOB);
}

std::vector<int> levelIdsOf(const ZoneModel& zone) {
    std::vector<int> ids;
    for (const int id : GameData::gameLevels.ids()) {
        // Stopping here relies on ids in ascending order: for a zone ending at 20, id 21 ends the
        // scan, and a smaller id listed after it would be missed.
        if (id > zone.toID) break;
        if (zone.existInLevelRange(id)) ids.push_back(id);
    }
    return ids;
}

}  // namespace

LevelPtr GameData::getLevel(CurrentLevel level) {
    return gameLevels.find(level.level);
}

LevelPtr GameData::getActiveLevel() {
    // A set oldLvlModel wins whatever GC::activeLevel says, so it must be reset before another
    // level becomes active.
    return oldLvlModel ? oldLvlModel : getLevel(GC::activeLevel);
}

int GameData::getNumberOfWorlds() {
    // With 40 levels and zones starting at 1, 21 and 41, the third is the first whose start
    // exceeds 40, so the result is 2.
    const auto firstEmpty =
        std::ranges::find_if(zonesData, [](const ZonePtr& zone) { return zone->fromID > getMaxLevels(); });
    return static_cast<int>(firstEmpty - zonesData.begin());
}

ZonePtr GameData::getZoneWithPosition(int position) {
    return position >= 0 && position < std::ssize(zonesData) ? zonesData[position] : nullptr;
}

ZonePtr GameData::getZoneForLevel(int id) {
    return hasZone(id) ? getZoneWithPosition(getZonePosForLevel(id)) : nullptr;
}

int GameData::getZonePosForLevel(int id) {
    // 0 is also the position of the first zone. getZoneForLevel checks hasZone itself, so that a
    // level without a zone gives null and not the first zone.
    return hasZone(id) ? map_levelsZoneOB[id - 1] : 0;
}

std::vector<int> GameData::getZoneLevelsListFor(std::string_view name) {
    const auto found = obZonesLevels.find(utf8::toUpper(name));
    return found == obZonesLevels.end() ? std::vector<int>{} : found->second;
}

void GameData::addGameZone(ZonePtr zone) {
    // The position is the count before the push, so the first zone gets 0.
    zone->zonePosID = getZonesCountForActiveMode();
    zonesData.push_back(std::move(zone));
}

void GameData::prepareZoneLevelsForOB() {
    KPX::i("Preparing levels and zones for " + GC::game()->mapLanguage);
    obZonesLevels.clear();
    for (const ZonePtr& zone : zonesData) {
        std::vector<int> ids = levelIdsOf(*zone);
        // Zones without levels are left out, so they cannot cause the duplicate name error.
        if (!ids.empty() && !obZonesLevels.emplace(zone->zone, std::move(ids)).second) {
            throw std::invalid_argument("two zones are named " + zone->zone);
        }
    }
}

DictionaryPtr GameData::getDictionaryByWord(std::string_view text) {
    return dictionaryWords.find(utf8::toLower(text));
}

}  // namespace ombrila
