#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/data/current_level.h"
#include "game/model/data/dictionary.h"
#include "game/model/data/level_list.h"
#include "game/model/data/tuning.h"
#include "game/model/data/zone_model.h"

namespace ombrila {

/// The levels, zones and dictionary of the word language, which `JSONUtils` loads. Main thread
/// only. A lookup that finds nothing gives null, and what it finds outlives any reload.
struct GameData : Tuning {
    static inline LevelList gameLevels;
    static inline std::vector<ZonePtr> zonesData;
    /// The position of each level's zone, at level id - 1.
    static inline std::vector<int> map_levelsZoneOB;
    /// Level ids by zone name.
    static inline std::map<std::string, std::vector<int>> obZonesLevels;
    static inline Dictionary dictionaryWords;
    /// The level as it was when the player started it, while it differs from that of the data.
    static inline LevelPtr oldLvlModel;
    /// The word language that all this is in; empty until a load has succeeded.
    static inline std::string loadedLanguage;

    static int getMaxLevels() { return static_cast<int>(gameLevels.size()); }
    static const LevelList& getActive() { return gameLevels; }
    static LevelPtr getLevel(CurrentLevel level);
    /// The level being played, or about to be.
    static LevelPtr getActiveLevel();
    static void setOldLvlModel(LevelPtr level) { oldLvlModel = std::move(level); }
    static void addGameLevel(LevelPtr level) { gameLevels.add(std::move(level)); }
    static bool isNormalModeGame() { return true; }

    static int getZonesCountForActiveMode() { return static_cast<int>(zonesData.size()); }
    /// The number of leading zones that have levels.
    static int getNumberOfWorlds();
    static ZonePtr getZoneWithPosition(int position);
    static ZonePtr getZoneForLevel(int id);
    static ZonePtr getGameZone(int id) { return getZoneForLevel(id); }
    /// 0 for a level without a zone.
    static int getZonePosForLevel(int id);
    static std::vector<int> getZoneLevelsListFor(std::string_view name);
    static void addGameZone(ZonePtr zone);
    /// Builds `obZonesLevels`. Throws when two zones share a name.
    static void prepareZoneLevelsForOB();

    static DictionaryPtr getDictionaryByWord(std::string_view text);
    static void addDictionaryWord(DictionaryPtr entry) { dictionaryWords.add(std::move(entry)); }
};

}  // namespace ombrila
