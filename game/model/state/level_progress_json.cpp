/*
 * Turns level progress into JSON and back, and also reads the older text form. JSON holds cell
 * states by name and the old text holds them by number; `kStates` translates both. In `fromJSON`
 * the current value is handed over as the fallback for a single field, while a list whose key is
 * absent becomes empty. Errors there end as a false result, whereas `createFromOldSaved` lets a
 * number that does not parse throw to its caller.
 */
#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "framework/core/data/strict.h"
#include "game/model/state/level_progress.h"
#include "game/model/state/saved_amount.h"

namespace ombrila {
namespace {

using Texts = std::vector<std::string>;

struct NamedState {
    std::string_view name;
    GridMapType state;
};

// These names stand in saves: after a rename, `statesNamed` would no longer find the cells stored
// under the old name. A new `GridMapType` needs a row here before it can be saved.
constexpr auto kStates = std::to_array<NamedState>({
    {"Empty", GridMapType::Empty},
    {"Locked", GridMapType::Locked},
    {"SpecialLocked", GridMapType::SpecialLocked},
    {"Unlocked", GridMapType::Unlocked},
    {"Bought", GridMapType::Bought},
    {"Hint", GridMapType::Hint},
    {"AdsHint", GridMapType::AdsHint},
});

Texts namesOf(const std::vector<GridMapType>& states) {
    Texts names;
    for (const GridMapType state : states) {
        // The result of the search is used without a test, so each state in the grid must have a
        // row in `kStates`.
        names.emplace_back(std::ranges::find(kStates, state, &NamedState::state)->name);
    }
    return names;
}

std::vector<GridMapType> statesNamed(const Texts& names) {
    std::vector<GridMapType> states;
    for (const std::string& name : names) {
        const auto* found = std::ranges::find(kStates, name, &NamedState::name);
        // An unknown name is dropped, which makes the grid shorter: 25 names with one unknown give
        // 24 states, and the size check in `findMismatch` then rejects them for a level of 25
        // cells.
        if (found != kStates.end()) states.push_back(found->state);
    }
    return states;
}

/// A number without a meaning is a hidden letter: as itself, no hint could open it and no save name it.
GridMapType stateNumbered(int number) {
    // The projection compares the numbers of the known states, so an arbitrary number is never
    // cast to the enum.
    const auto* found = std::ranges::find(
        kStates, number, [](const NamedState& known) { return static_cast<int>(known.state); });
    return found == kStates.end() ? GridMapType::Locked : found->state;
}

Texts textsAt(const char* key, const Json& object) {
    // Only an absent key gives an empty list; a value that is not a list of strings throws, and
    // `fromJSON` catches it.
    return object.contains(key) ? object.at(key).get<Texts>() : Texts{};
}

Texts itemsOf(std::string_view list) {
    Texts items;
    for (const std::string_view item : strings::split(list, ",")) {
        // Without this test an empty part could yield one empty item, which would fail as a number
        // or count as a word.
        if (!item.empty()) items.emplace_back(item);
    }
    return items;
}

}  // namespace

Json ActivePlayingLevel::getJSON() const {
    return {
        {"savedLVLJSON", savedLVLJSON},
        {"savedLang", savedLang},
        {"activeMapId", activeMapId},
        {"isFirstFreeHintClaimed", isFirstFreeHintClaimed},
        {"unlockedSpecialWordsIds", unlockedSpecialWordsIds},
        {"unlockedWordsIds", unlockedWordsIds},
        {"boughtOrUnlockedHintWords", boughtOrUnlockedHintWords},
        {"activeMapGrid", namesOf(activeMapGrid)},
        {"numberOfUserAdsHint", numberOfUserAdsHint},
        {"numberOfWatchedFreeAds", numberOfWatchedFreeAds},
        {"lastWatchedAdsTimer", lastWatchedAdsTimer},
        {"isChallengeMap", isChallengeMap},
    };
}

bool ActivePlayingLevel::fromJSON(const Json& jsonData) {
    using Read = KPXSavable;
    // Fields are assigned one after another, so when a later one throws, those before it already
    // hold the new values.
    try {
        activeMapId = Read::readShort("activeMapId", jsonData, activeMapId);
        savedLVLJSON = Read::readString("savedLVLJSON", jsonData, savedLVLJSON);
        savedLang = Read::readString("savedLang", jsonData, savedLang);
        isFirstFreeHintClaimed = Read::readBool("isFirstFreeHintClaimed", jsonData, isFirstFreeHintClaimed);
        numberOfUserAdsHint = Read::readInt("numberOfUserAdsHint", jsonData, numberOfUserAdsHint);
        numberOfWatchedFreeAds = Read::readInt("numberOfWatchedFreeAds", jsonData, numberOfWatchedFreeAds);
        // A time goes through `readAmount`, which clamps it so that later sums have room.
        lastWatchedAdsTimer = readAmount("lastWatchedAdsTimer", jsonData, lastWatchedAdsTimer);
        isChallengeMap = Read::readBool("isChallengeMap", jsonData, isChallengeMap);
        unlockedSpecialWordsIds = textsAt("unlockedSpecialWordsIds", jsonData);
        unlockedWordsIds = textsAt("unlockedWordsIds", jsonData);
        boughtOrUnlockedHintWords = textsAt("boughtOrUnlockedHintWords", jsonData);
        activeMapGrid = statesNamed(textsAt("activeMapGrid", jsonData));
        return true;
    } catch (const std::exception&) {
        // Continuing the level checks what was read, and logs what it makes of it.
        return false;
    }
}

bool ActivePlayingLevel::createFromOldSaved(std::string_view toLoad, std::string saveLVLJson) {
    // The enumerators follow the order of the parts in the text, so `kPartCount` comes out as 4.
    enum Part : std::size_t { kId, kCells, kWords, kBonusWords, kPartCount };

    // Must come before the next assignment, since clearing also empties `savedLVLJSON`.
    clearActiveLevel();
    savedLVLJSON = std::move(saveLVLJson);
    const auto parts = strings::split(toLoad, "|");
    // The level source is already stored at this point, so `tryRecreateMapFromOldJSON` can still
    // rebuild the level with all letters hidden.
    if (parts.size() != kPartCount) return false;

    // From "12|1,3|CAT,DOG|ACT" come id 12, two cells numbered 1 and 3, the grid words CAT and
    // DOG, and the bonus word ACT.
    activeMapId = strict::number<std::int16_t>(parts[kId]);
    for (const std::string& item : itemsOf(parts[kCells])) {
        activeMapGrid.push_back(stateNumbered(strict::number(item)));
    }
    unlockedWordsIds = itemsOf(parts[kWords]);
    unlockedSpecialWordsIds = itemsOf(parts[kBonusWords]);
    return true;
}

}  // namespace ombrila
