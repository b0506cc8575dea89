/*
 * Keeps the framework's part of the saved state up to date and maps it to JSON keys.
 * recountGameConfigTimes fills in the times that are still unset, the rating and counter methods
 * work on the fields, and the two JSON methods copy the fields to and from a dict that the caller
 * supplies. A key has to be the same in both of them, or its field falls back to the default on
 * loading.
 */
#include "framework/core/save/savable_game_config.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "framework/core/game_settings.h"
#include "framework/core/kpx.h"
#include "framework/core/log/attempt.h"
#include "framework/core/log/console.h"
#include "framework/core/utils/utils.h"

namespace ombrila {
namespace {

constexpr int kMinutesPerDay = 24 * 60;
constexpr int kMinutesBetweenRateRequests = 2 * kMinutesPerDay;

// Restarts at 1 from a negative count or from the largest int, where adding would overflow: 5
// gives 6, -3 gives 1, and 2147483647 gives 1.
void countOneMore(int& counter) {
    const bool canGoOn = counter >= 0 && counter < std::numeric_limits<int>::max();
    counter = canGoOn ? counter + 1 : 1;
}

}  // namespace

void KPXSavableGameConfig::recountGameConfigTimes() {
    if (firstAppOpenInMin <= 0) firstAppOpenInMin = KPXUtils::getTimeInMinutes();
    if (KPXGameSettings::isFirstOpen || retention_firstOpenDayOfTheYear <= 0) {
        retention_firstOpenDayOfTheYear = KPXUtils::getTimeInMinutesAsInt() / kMinutesPerDay;
    }
    // Comes last, so that an override finds the times filled in.
    checkMaxValues();
}

void KPXSavableGameConfig::updateLanguage(const std::string& newLanguage) {
    KPX::i("Language: " + newLanguage);
    // Set before the texts are applied, so the choice stays even if applyLanguage throws.
    language = newLanguage;
    try {
        KPX::applyLanguage(newLanguage);
    } catch (const std::exception& error) {
        // The texts and fonts fall back on their own; the log never heard of such a failure.
        console::write(error);
    }
}

void KPXSavableGameConfig::updateLastShowRateDialogDate() {
    timeLastShowRateAppDialog = KPXUtils::getTimeInMinutes();
    KPX::i("updateLastShowRateDialogDate to: " + std::to_string(timeLastShowRateAppDialog));
}

bool KPXSavableGameConfig::canShowRateDialog() {
    if (wasRateClicked) {
        KPX::i("Game was already rated");
        return false;
    }
    const std::int64_t now = KPXUtils::getTimeInMinutes();
    // Both 0 and the -1 that a save without q15 gives count as no date yet. The wait then starts
    // now and this call returns false; it is still false after exactly 2880 minutes, and true
    // after 2881.
    if (timeLastShowRateAppDialog <= 1) timeLastShowRateAppDialog = now;
    return now - timeLastShowRateAppDialog > kMinutesBetweenRateRequests;
}

// Needs recountGameConfigTimes first: with firstAppOpenInMin at 0, the result is the whole time
// since 1970.
std::int64_t KPXSavableGameConfig::getTimeSinceFirstOpenInMin() const {
    return KPXUtils::getTimeInMinutes() - firstAppOpenInMin;
}

void KPXSavableGameConfig::incrementSession() {
    countOneMore(sessions);
}

void KPXSavableGameConfig::incrementWatchedAds() {
    countOneMore(adsWatched);
}

void KPXSavableGameConfig::getKPXSavableGameConfig_JSON(Json& dict) const {
    attempt("Error in getKPXSavableGameConfig_JSON", [&] {
        dict["q2"] = userID;
        dict["q3"] = isSound;
        dict["q4"] = isMusic;
        dict["q5"] = isVibrate;
        dict["q6"] = language;
        dict["q7"] = apiSaveVersion;
        dict["q8"] = saveVersion;
        dict["q9"] = saveSync;
        dict["q15"] = timeLastShowRateAppDialog;
        dict["q18"] = wasRateClicked;
        dict["q19"] = firstAppOpenInMin;
        dict["q20"] = sessions;
        dict["q21"] = prevGameVersion;
        dict["q23"] = adsWatched;
        dict["q24"] = isNotification;
        dict["q25"] = userLevel;
        dict["q26"] = userExp;
        dict["q27"] = facebookAdded;
        dict["q28"] = trueFirstAppOpen;
        dict["q29"] = advertiseUtilsData;
        dict["q30"] = retention_firstOpenDayOfTheYear;
        dict["adtg"] = isTrackingEnabled;
    });
}

// A missing key overwrites its field with the default given here. A value of the wrong kind
// throws, which leaves its field and the later ones as they were, with the earlier ones already
// replaced.
bool KPXSavableGameConfig::setKPXSavableGameConfig_JSON(const Json& dict) {
    return attempt("Error in setKPXSavableGameConfig_JSON", [&] {
        userID = readString("q2", dict);
        isSound = readBool("q3", dict, true);
        isMusic = readBool("q4", dict, true);
        isVibrate = readBool("q5", dict, true);
        language = readString("q6", dict, kDefaultLanguage);
        apiSaveVersion = readShort("q7", dict);
        saveVersion = readShort("q8", dict, 1);
        saveSync = readLong("q9", dict);
        timeLastShowRateAppDialog = readLong("q15", dict, -1);
        wasRateClicked = readBool("q18", dict);
        firstAppOpenInMin = readLong("q19", dict);
        sessions = readInt("q20", dict);
        prevGameVersion = readString("q21", dict);
        adsWatched = readInt("q23", dict);
        isNotification = readBool("q24", dict, true);
        userLevel = readByte("q25", dict);
        // Written unsigned but read signed, so the cast restores the upper half of the range: 2^64
        // - 1 is read as -1 and becomes 2^64 - 1 again.
        userExp = static_cast<std::uint64_t>(readLong("q26", dict));
        facebookAdded = readBool("q27", dict);
        trueFirstAppOpen = readBool("q28", dict);
        advertiseUtilsData = readDictionaryArray("q29", dict);
        retention_firstOpenDayOfTheYear = readLong("q30", dict);
        isTrackingEnabled = readBool("adtg", dict);
    });
}

}  // namespace ombrila
