/*
 * Keeps one counter per cap as text in the player's state, and compares it with the caps in the
 * settings. The check and the increment read it through the same parser, and both take a counter
 * from any day but today as out of date. The check counts nothing, so a caller has to report an ad
 * through the increment, which also saves.
 */
#include "services/ads/daily_caps.h"

#include "framework/core/game_settings.h"
#include "framework/core/kpx.h"
#include "framework/core/save/savable_game_config.h"
#include "framework/core/utils/strings.h"
#include "framework/core/utils/utils.h"

namespace ombrila {
namespace {

/// A missing or damaged one has day 0, which is never today.
struct DayCounter {
    int day = 0;
    int count = 0;
};

DayCounter readCounter(int cap) {
    const std::string text = KPXAdvertiseUtils::getStringInSave(std::to_string(cap), "0|0");
    const auto parts = strings::split(text, "|");
    // "12|3" gives day 12 and count 3, while "12" alone gives the empty counter.
    if (parts.size() != 2) return {};
    const auto day = strings::toNumber<int>(parts[0]);
    // The narrow type rules out counts that are negative, or that one more would overflow.
    const auto count = strings::toNumber<std::uint16_t>(parts[1]);
    // Tests that both numbers could be read, not that they differ from zero, so "12|0" keeps its
    // day.
    return day && count ? DayCounter{*day, *count} : DayCounter{};
}

void storeCountOfToday(int cap, int count) {
    KPXAdvertiseUtils::setStringInSave(
        std::to_string(cap), std::to_string(KPXAdvertiseUtils::todayDay()) + "|" + std::to_string(count));
}

}  // namespace

bool KPXAdvertiseUtils::canShowAdsFor(int placementID) {
    const auto& caps = KPXGameSettings::advertiseUtilsDictionaryValues;
    if (!caps) return true;
    const DayCounter counter = readCounter(placementID);
    if (!isToday(counter.day)) {
        storeCountOfToday(placementID, 0);
        return true;
    }
    const auto cap = caps->find(placementID);
    // With a cap of 3, the counts 0 to 2 pass and 3 is refused.
    return cap != caps->end() && counter.count < cap->second;
}

void KPXAdvertiseUtils::incrementAdsFor(int placementID) {
    if (!KPXGameSettings::advertiseUtilsDictionaryValues) return;
    const DayCounter counter = readCounter(placementID);
    // On day 17, "17|4" becomes "17|5", while "16|4" becomes "17|1", as the ad being counted is
    // the first of its day.
    storeCountOfToday(placementID, isToday(counter.day) ? counter.count + 1 : 1);
    KPX::instance()->saveConfig();
}

int KPXAdvertiseUtils::todayDay() {
    return KPXUtils::getTodaysLocalDate();
}

std::string KPXAdvertiseUtils::getStringInSave(const std::string& name, const std::string& defValue) {
    const auto& counters = KPX::conf()->advertiseUtilsData;
    const auto found = counters.find(name);
    return found == counters.end() ? defValue : found->second;
}

void KPXAdvertiseUtils::setStringInSave(const std::string& name, std::string value) {
    KPX::conf()->advertiseUtilsData[name] = std::move(value);
}

}  // namespace ombrila
