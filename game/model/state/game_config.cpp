/*
 * Sets the player's starting values, lets the puzzle language follow the first choice of language,
 * and keeps planned notifications in one text. That text is joined with '|'; reading splits it at
 * every '|' and takes three parts for each notification.
 */
#include "game/model/state/game_config.h"

#include "framework/core/game_settings.h"
#include "framework/core/utils/strings.h"
#include "framework/core/utils/utils.h"
#include "game/model/data/game_data.h"
#include "game/model/state/word_languages.h"

namespace ombrila {

void GameConfig::resetValues() {
    clearActiveLevel();
    // A puzzle language chosen earlier survives the reset; only an empty one is filled.
    if (mapLanguage.empty()) mapLanguage = language;
    userSpecial_freeLetters = userLeaderboardScore = userLeaderboardUnlockedWords = 0;
    userExp = 0;
    userLevel = 0;
    isSound = isMusic = true;
    coins = GameData::Data_startCoins;
}

void GameConfig::updateLanguage(const std::string& newLanguage) {
    KPXSavableGameConfigOld::updateLanguage(newLanguage);
    // The state was made before the player chose, with the language of the start.
    const bool hasPlayed = !activlyPlayingGames.empty();
    if (KPXGameSettings::isFirstOpen && !hasPlayed && findWordLanguage(newLanguage)) {
        mapLanguage = newLanguage;
    }
}

void GameConfig::addRandomNotifyData(const std::vector<RandomNotifyData>& list) {
    clearRandomNotifyData();
    for (const RandomNotifyData& notification : list) {
        if (!notificationWithRandomTexts.empty()) notificationWithRandomTexts += '|';
        notificationWithRandomTexts += notification.getSave();
    }
}

std::vector<RandomNotifyData> GameConfig::getParsedRandomNotifications() const {
    constexpr std::size_t kPartsOfEach = 3;
    const auto parts = strings::split(notificationWithRandomTexts, "|");
    std::vector<RandomNotifyData> list;
    // An incomplete group at the end is dropped: seven parts give two notifications, and the
    // seventh part is ignored.
    for (std::size_t first = 0; first + kPartsOfEach <= parts.size(); first += kPartsOfEach) {
        const auto day = strings::toNumber<int>(parts[first]);
        const auto time = strings::toNumber<std::int64_t>(parts[first + 1]);
        const auto text = strings::toNumber<int>(parts[first + 2]);
        // A part that is no number costs only its own notification; the groups after it are still
        // read.
        if (!day || !time || !text) continue;
        if (*time >= KPXUtils::getTimeInMinutesAsInt() && *day != KPXUtils::getTodaysDay()) {
            list.push_back({*day, *time, *text});
        }
    }
    return list;
}

}  // namespace ombrila
