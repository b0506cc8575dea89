/*
 * Turns the player's whole state into one JSON object and back. Reading first resets the state,
 * then a StateReader goes through the save group by group and writes straight into the state, so a
 * value that throws leaves the earlier groups filled. A damaged inner record does not stop the
 * reading but is remembered, and either case makes the result false. Level data in the older forms
 * is converted on the way in, while writing knows just the newer form.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/core/data/json_text.h"
#include "framework/core/kpx.h"
#include "framework/core/log/attempt.h"
#include "game/model/state/saved_amount.h"
#include "game/model/state/word_languages.h"

namespace ombrila {
namespace {

constexpr const char* kReadFailure = "Error in parsing from string file";
/// Anything above is not a date but the time in minutes that older saves kept in its place, which
/// passed it in 2011. A day of the year, as saves kept before, reads as a date long past.
constexpr std::int64_t kLargestDay = 1'000'000;

// Reading and writing both take the key from here, which keeps the two sides in step.
std::string lastWonKey(const WordLanguage& language) {
    return fmt::format("lastUnlockedLevel{}", language.code);
}

/// Reads one save into a state. A value of the wrong kind throws, except inside an inner record.
class StateReader {
public:
    // Holds references only, so the JSON and the state must both outlive the reader; `fromJSON`
    // uses it within a single expression.
    StateReader(const Json& json, GameConfig& state) : json_(json), state_(state) {}

    /// Returns whether the inner records were whole too.
    bool readAll() {
        // Refuses a list or a bare value before any field is touched by the reader.
        if (!json_.is_object()) throw std::invalid_argument("the save is not an object");
        readPossessions();
        for (const WordLanguage& language : kWordLanguages) readLastWon(language);
        readLevelsInProgress();
        readSettings();
        readCounters();
        // Has to come after `readSettings`, which fills this field. A value of 1,000,000 stays as
        // it is, while 22,000,000, a time in minutes, becomes -1.
        if (state_.timeDailyRewardLast > kLargestDay) state_.timeDailyRewardLast = -1;
        return isWhole_;
    }

private:
    /// A missing key leaves the field as it is.
    void read(const char* key, bool& field) { field = KPXSavable::readBool(key, json_, field); }
    void read(const char* key, std::string& field) { field = KPXSavable::readString(key, json_, field); }
    void read(const char* key, std::int64_t& field) { field = readAmount(key, json_, field); }
    // Takes the remaining whole-number types. For `bool` and `std::int64_t` the plain overloads
    // match just as exactly, and C++ then prefers them to a template, so a flag is not read as a
    // number.
    template <std::integral Number>
    void read(const char* key, Number& field) {
        field = static_cast<Number>(KPXSavable::readLong(key, json_, static_cast<std::int64_t>(field)));
    }

    void readPossessions() {
        read("isNotification", state_.isNotification);
        read("adsTargeting", state_.isTrackingEnabled);
        read("mapLanguage", state_.mapLanguage);
        if (state_.mapLanguage.empty()) state_.mapLanguage = state_.language;
        // A language without levels would stop every start before the settings could be reached.
        if (!findWordLanguage(state_.mapLanguage)) state_.mapLanguage = kWordLanguages.front().id;
        read("userLevel", state_.userLevel);
        read("userExp", state_.userExp);
        read("coins", state_.coins);
        read("userSpecial_freeLetters", state_.userSpecial_freeLetters);
    }

    /// Old saves have "L", "U" or "W" for every level, from a level 0 on.
    std::optional<int> lastWonOfOldList(const std::string& key) const {
        const auto list = json_.find(key);
        if (list == json_.end()) return std::nullopt;
        if (!list->is_array()) {
            KPX::e(key + ": parseArrayFor error...");
            return std::nullopt;
        }
        int count = 0;
        int lastWon = 0;
        for (const Json& level : *list) {
            // The number of a level is the count before the level itself is counted, so these two
            // lines must keep their order. ["W", "W", "U", "L"] gives a `lastWon` of 1 and a
            // `count` of 4. An entry with any other value is skipped and takes no number.
            if (level == "W") lastWon = count;
            if (level == "W" || level == "U" || level == "L") ++count;
        }
        // Since the first entry is level 0, a list with fewer than two says nothing about a real
        // level. The caller then looks for the newer record instead.
        return count >= 2 ? std::optional{lastWon} : std::nullopt;
    }

    // A usable old list takes precedence over the newer record. With neither in the save, the
    // field keeps the defaults of `SavedLastLevel`.
    void readLastWon(const WordLanguage& language) {
        SavedLastLevel& lastWon = state_.*language.lastWon;
        lastWon = {};
        if (const auto level = lastWonOfOldList(fmt::format("unlockedLevels{}", language.code))) {
            lastWon = {*level, true};
        } else if (const auto record = json_.find(lastWonKey(language)); record != json_.end()) {
            // The call stands to the left of `&&` so that it runs even after an earlier record was
            // damaged. With the operands swapped, one bad language would keep the next ones from
            // being read.
            isWhole_ = lastWon.fromJSON(*record) && isWhole_;
        }
    }

    // Converts the older form, which spreads one level in progress over two texts. The result
    // becomes a record of normal mode.
    void readOldLevelInProgress(const WordLanguage& language) {
        const std::string key = fmt::format("saved{}ActiveLvl", language.code);
        if (!json_.contains(key)) return;
        KPX::i(fmt::format("Migrating the {} level in progress", language.id));
        auto record = std::make_shared<ActivePlayingLevel>(language.id, false);
        const std::string sourceKey = fmt::format("saved{}JSONActiveLvl", language.code);
        // The record joins the list only if the conversion succeeds. A failure is logged and
        // leaves `isWhole_` alone, so it does not make the save count as damaged.
        if (record->createFromOldSaved(KPXSavable::readString(key, json_),
                                       KPXSavable::readString(sourceKey, json_))) {
            state_.activlyPlayingGames.push_back(std::move(record));
        } else {
            KPX::e(fmt::format("The {} level in progress cannot be migrated", language.id));
        }
    }

    void readLevelsInProgress() {
        state_.activlyPlayingGames.clear();
        // A remembered position would point into the list just emptied; -1 makes `getActiveLVL`
        // search again.
        state_.currentlyPlayingLvlPos = -1;
        // Migrated records go in first. As `findActiveLVL` returns the first match, they win over
        // a record of the same language and mode from the newer list.
        for (const WordLanguage& language : kWordLanguages) readOldLevelInProgress(language);

        KPXSavable::Records<ActivePlayingLevel> records;
        // As with the last won levels, the reading is the left operand, so it happens whatever
        // `isWhole_` says.
        isWhole_ = KPXSavable::readListOfObjects("activlyPlayingGames", records, json_) && isWhole_;
        for (auto& record : records) {
            // Records that name no level are dropped; `startANewMap` adds a new one when it finds
            // none.
            if (record->activeMapId >= 0) state_.activlyPlayingGames.push_back(std::move(record));
        }
    }

    void readSettings() {
        read("apiSaveVersion", state_.apiSaveVersion);
        read("saveSync", state_.saveSync);
        read("saveVersion", state_.saveVersion);
        read("isMusic", state_.isMusic);
        read("isSound", state_.isSound);
        read("isVibrate", state_.isVibrate);
        read("is300CoinsTaken", state_.is300CoinsTaken);
        read("language", state_.language);
        read("rewardListID", state_.rewardListID);
        read("timeBetweenLastOpen", state_.timeBetweenLastOpen);
        read("timeDailyRewardLast", state_.timeDailyRewardLast);
        read("timeLastOpenApp", state_.timeLastOpenApp);
        read("timeLastRewardUnlocked", state_.timeLastRewardUnlocked);
        read("timeLastShowRateAppDialog", state_.timeLastShowRateAppDialog);
        read("userID", state_.userID);
        read("wasRateClicked", state_.wasRateClicked);
        read("userLeaderboardScore", state_.userLeaderboardScore);
        read("notificationWithRandomTexts", state_.notificationWithRandomTexts);
    }

    /// These came with later versions; a save without them is that of a player from before.
    void readCounters() {
        using Read = KPXSavable;
        // These assign directly instead of going through `read`, so a missing key yields the fixed
        // default and not the value the state held before.
        state_.advertiseUtilsData = Read::readDictionaryArray("q29", json_);
        state_.retention_firstOpenDayOfTheYear = readAmount("retention_firstOpenDayOfTheYear", json_);
        state_.trueFirstAppOpen = Read::readBool("trueFirstAppOpen", json_, true);
        state_.facebookAdded = Read::readBool("facebookAdded", json_);
        state_.adsWatched = Read::readInt("adsWatched", json_);
        state_.prevGameVersion = Read::readString("prevGameVersion", json_, "1.0.0");
        state_.sessions = Read::readInt("sessions", json_);
        state_.firstAppOpenInMin = Read::readInt("firstAppOpenInMin", json_);
        state_.starNumber = readAmount("starNumber", json_);
        state_.userLeaderboardUnlockedWords = readAmount("leaderFoundWords", json_);
    }

    const Json& json_;
    GameConfig& state_;
    // Once a damaged inner record has turned this false, it stays false to the end of the reading.
    bool isWhole_ = true;
};

}  // namespace

Json GameConfig::getJSON() const {
    Json levelsInProgress = Json::array();
    for (const auto& record : activlyPlayingGames) levelsInProgress.push_back(record->getJSON());

    Json json = {
        {"isNotification", isNotification},
        {"adsTargeting", isTrackingEnabled},
        {"mapLanguage", mapLanguage},
        {"userLevel", userLevel},
        {"userExp", userExp},
        {"coins", coins},
        {"is300CoinsTaken", is300CoinsTaken},
        {"starNumber", starNumber},
        {"leaderFoundWords", userLeaderboardUnlockedWords},
        {"userSpecial_freeLetters", userSpecial_freeLetters},
        {"activlyPlayingGames", std::move(levelsInProgress)},
        {"apiSaveVersion", apiSaveVersion},
        {"saveSync", saveSync},
        {"saveVersion", saveVersion},
        {"freeStuff", freeStuff},
        {"isMusic", isMusic},
        {"isSound", isSound},
        {"isVibrate", isVibrate},
        {"language", language},
        {"rewardListID", rewardListID},
        {"rewardsListToClaim", rewardsListToClaim},
        {"timeBetweenLastOpen", timeBetweenLastOpen},
        {"timeDailyRewardLast", timeDailyRewardLast},
        {"timeLastOpenApp", timeLastOpenApp},
        {"timeLastRewardUnlocked", timeLastRewardUnlocked},
        {"timeLastShowRateAppDialog", timeLastShowRateAppDialog},
        {"userID", userID},
        {"wasRateClicked", wasRateClicked},
        {"notificationWithRandomTexts", notificationWithRandomTexts},
        {"userLeaderboardScore", userLeaderboardScore},
        {"q29", advertiseUtilsData},
        {"retention_firstOpenDayOfTheYear", retention_firstOpenDayOfTheYear},
        {"trueFirstAppOpen", trueFirstAppOpen},
        {"facebookAdded", facebookAdded},
        {"adsWatched", adsWatched},
        {"prevGameVersion", prevGameVersion},
        {"sessions", sessions},
        {"firstAppOpenInMin", firstAppOpenInMin},
    };
    // Each word language points to its own field of the state, so the loop needs no case per
    // language. The loops in `StateReader` use the same table.
    for (const WordLanguage& words : kWordLanguages)
        json[lastWonKey(words)] = (this->*words.lastWon).getJSON();
    return json;
}

// The text is compact, without indentation, and is meant for the text overload of `fromJSON`.
std::string GameConfig::getJSONAsString() const {
    return getJSON().dump();
}

bool GameConfig::fromJSON(const Json& jsonData) {
    // Without this, a key missing in the save would leave the value of the state before, since
    // `read` falls back on what the field holds.
    resetValues();
    bool isWhole = false;
    // `isWhole` is assigned only when `readAll` returns. After a throw it is still false, and the
    // fields read up to then keep their new values.
    attempt(kReadFailure, [&] { isWhole = StateReader{jsonData, *this}.readAll(); });
    return isWhole;
}

GameConfig& GameConfig::fromJSON(const std::string& text) {
    // If `parseJson` throws, the other overload is never entered and the state stays untouched. A
    // text that parses but holds no object does reset the state. The return value does not tell
    // these cases apart from a success; the overload that takes a `Json` does.
    attempt(kReadFailure, [&] { fromJSON(parseJson(text)); });
    return *this;
}

}  // namespace ombrila
