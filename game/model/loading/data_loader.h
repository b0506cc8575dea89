#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "framework/core/save/json.h"
#include "game/model/data/level_list.h"

namespace ombrila {

using OnFinishLoadingDelegate = Action;

/// Loads the levels, dictionary and zones of the word language into `GameData`. Main thread only.
class JSONUtils {
public:
    /// Returns at once. The old data stays in use until the new is whole; then `finish` runs.
    /// Loads may overlap; one of the language that a load under way reads joins that load.
    ///
    /// When no levels can be read the player is told. If another language was loaded before, it
    /// becomes the word language again and `finish` runs. If none was, there is no game to go on
    /// to: `finish` waits, and closing the message tries again.
    static void reloadLevelsForCurrentLanguage(Action finish);

    /// Throws when the resource is missing.
    static void parseStartZonesInfo();
    /// The zone position of each level. Both must be in increasing order.
    static void createMapFor(std::vector<int>& list, const LevelList& levels);

    // A member or element read from its text form: empty, 0 or false when that does not work.

    static std::string getString(const Json& object, std::string_view key);
    static int getInt(const Json& object, std::string_view key);
    static std::int64_t getLong(const Json& object, std::string_view key);
    static bool getBool(const Json& object, std::string_view key);
    static int getArrayInt(const Json& array, int index);

private:
    struct Load;

    /// The load whose dictionary is still being read, which a load of the same language joins: to
    /// read the same files again at the same time would only bring the same data later.
    static std::weak_ptr<Load> loadUnderWay;

    static void autoParseLevelsForCurrentLanguage(const OnFinishLoadingDelegate& end);
    static void parseDictionary(const std::shared_ptr<Load>& load);
    static void continueWithLevels(Load& load);
    static void chooseNextParser(Load& load);
    static void parseLevels(Load& load);
    static void putInUse(Load& load);
    static void giveUp(const OnFinishLoadingDelegate& end);
};

}  // namespace ombrila
