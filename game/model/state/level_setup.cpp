/*
 * Starts progress on a level and decides whether saved progress can be continued. `createFor` sets
 * the id and hides the letters, and both must be in place before the hint methods turn random
 * locked cells into ads and stars. `LevelModel::isCorrect` first holds the saved cells against the
 * level itself. If they do not fit, the level is rebuilt from the text kept in the record, and the
 * cells are checked against that one instead.
 */
#include <nlohmann/json.hpp>

#include "framework/core/data/json_text.h"
#include "framework/core/log/attempt.h"
#include "framework/core/utils/utils.h"
#include "game/model/gc.h"
#include "game/model/loading/level_text.h"
#include "game/model/rules/daily_stars.h"

namespace ombrila {
namespace {

// Gives one state per grid item in the same order, so a cell index means the same place in both
// lists. A letter, a gap and a letter become `Locked`, `Empty`, `Locked`.
std::vector<GridMapType> hiddenCells(const LevelModel& level) {
    std::vector<GridMapType> states;
    for (const std::string& letter : level.grid) {
        states.push_back(KPXUtils::isEmptyGridItem(letter) ? GridMapType::Empty : GridMapType::Locked);
    }
    return states;
}

/// Why the cell states cannot be played on the level; null when they can.
const char* findMismatch(const std::vector<GridMapType>& states, const LevelModel& level) {
    if (states.empty()) return "saveGridMap is empty - recreate a map";
    // Has to precede the loop, which uses one index for both lists.
    if (states.size() != level.grid.size()) return "There are different grid size....";
    for (std::size_t cell = 0; cell < states.size(); ++cell) {
        const bool hasLetter = !KPXUtils::isEmptyGridItem(level.grid[cell]);
        const bool hasState = states[cell] != GridMapType::Empty;
        // A letter without a state could not be unlocked, because `changeLetter` refuses `Empty`
        // cells.
        if (hasLetter && !hasState) return "There is a difference in grid - need to reset map.... 1";
        if (hasState && !hasLetter) return "There is a difference in grid - need to reset map.... 2";
    }
    return nullptr;
}

bool fits(const std::vector<GridMapType>& states, const LevelModel& level) {
    const char* mismatch = findMismatch(states, level);
    if (mismatch) KPX::w(mismatch);
    return !mismatch;
}

/// Null when the text is a level in neither of its forms.
LevelPtr rebuildLevel(const std::string& source) {
    LevelPtr level;
    // When the text is not JSON or does not read as a level, `level` stays null and the line form
    // is tried next.
    attempt("Error while loading old map - trying to use csv instead", [&] {
        const Json json = parseJson(source);
        if (!json.is_null()) level = readOldLevelJson(json, GC::game()->language);
    });
    if (level) return level;
    try {
        level = readLevelLine(source, GC::game()->mapLanguage);
        // The line form gets its zone position from the zone that `GameData` finds for the level;
        // without a zone the field is left alone.
        if (const ZonePtr zone = GameData::getZoneForLevel(level->lvlID)) level->zonePosID = zone->zonePosID;
    } catch (const std::exception&) {
        KPX::e("Can't load level from save - need to restart it...");
    }
    return level;
}

}  // namespace

void ActivePlayingLevel::createFor(std::string language, const LevelModel& level, bool isChallenge) {
    *this = ActivePlayingLevel{std::move(language), isChallenge};
    // Keeps the source text, so that the same level can be rebuilt later even if the game's own
    // levels have changed.
    savedLVLJSON = level.fullJSON;
    // The id is narrowed to 16 bits, so it has to stay within 32767.
    activeMapId = static_cast<std::int16_t>(level.lvlID);
    activeMapGrid = hiddenCells(level);
}

void ActivePlayingLevel::addAdsHints() {
    if (activeMapId >= GameData::Data_LevelForAdsHint) {
        addCustomItems(GridMapType::AdsHint, GameData::Data_maxNumberOfAdsHintInGrid);
    }
}

void ActivePlayingLevel::addStarHints() {
    if (StarUtils::canAddStarsForLevel(activeMapId, savedLang) &&
        activeMapId >= GameData::Data_LevelForStarCoinsHint) {
        addCustomItems(GridMapType::Hint, GameData::Data_maxNumberOfStarInGrid);
    }
}

void ActivePlayingLevel::attachStarHintsAndOther() {
    // Ads pick first and stars pick from what is left, since `addCustomItems` takes only `Locked`
    // cells. With 10 locked cells and 3 ads, the stars choose among 7.
    addAdsHints();
    addStarHints();
}

void ActivePlayingLevel::addCustomItems(GridMapType type, int count) {
    Cells plain = cellsWhere([](GridMapType state) { return state == GridMapType::Locked; });
    // When there is nothing to pick, the empty list makes the loop do nothing, so the hints are
    // placed in full or not at all.
    for (const int cell : KPXUtils::randomFrom(plain, count).value_or(Cells{})) activeMapGrid[cell] = type;
}

bool ActivePlayingLevel::tryRecreateMapFromOldJSON() {
    if (savedLVLJSON.empty()) {
        KPX::w("There is no level json...");
        return false;
    }
    KPX::i("Creating active map from old json for " + textForm(GC::activeLevel));
    LevelPtr level = rebuildLevel(savedLVLJSON);
    if (!level) return false;
    // A record that kept the level's text but no cells starts over with every letter hidden.
    if (activeMapGrid.empty()) activeMapGrid = hiddenCells(*level);
    // Cells that no word covers could never be opened, and the level never won.
    if (!fits(activeMapGrid, *level)) return false;
    // Stands after the last check, so a level that does not fit never replaces the stored one. The
    // move also gives up `level`, which must not be used afterwards.
    GameData::setOldLvlModel(std::move(level));
    return true;
}

bool LevelModel::isCorrect(ActivePlayingLevel* record) const {
    // A tutorial level passes before the record is looked at, even when that is null.
    if (GC::isThisATutorialLevel()) return true;
    if (!record) return false;
    if (fits(record->activeMapGrid, *this)) {
        KPX::i("Load old map from json2 - success");
        return true;
    }
    KPX::w("Trying to load old map from json....");
    // This may fill an empty grid in the record. Success here means that the cells fit the rebuilt
    // level, not necessarily this one.
    if (!record->tryRecreateMapFromOldJSON()) {
        KPX::w("Failed - cant recreate map from json...");
        return false;
    }
    KPX::i("Load old map from json - success");
    return true;
}

}  // namespace ombrila
