/*
 * Decides whether an event may leave, and hands it to the service with the default parameters in
 * front. Plain, daily and ad events all meet in send, which drops them in the editor, in a build
 * that is not a release, or before the cloud is ready. Daily events also keep the day of their
 * last sending in the settings, under the converted name. The tracking status goes to the service
 * without these checks.
 */
#include "services/analytics/game_analytics.h"

#include <algorithm>

#include "engine/base/utf8.h"
#include "framework/core/kpx.h"
#include "framework/core/utils/utils.h"
#include "services/analytics/analytics.h"
#include "services/cloud/cloud.h"

namespace ombrila {
namespace {

constexpr const char* kAllowPersonalisedAds = "allow_personalized_ads";

void logCheck(const std::string& question, bool holds) {
    (holds ? KPX::i : KPX::e)(question + ": " + textForm(holds));
}

}  // namespace

bool KPXBaseGameAnalytics::canSendEvent() const {
    return !KPXUtils::isEditor() && KPX::isRelease();
}

std::string KPXBaseGameAnalytics::convertEventName(std::string_view name) {
    std::string converted = utf8::toLower(name);
    std::ranges::replace(converted, '-', '_');
    std::ranges::replace(converted, ' ', '_');
    std::erase(converted, '.');
    return converted;
}

bool KPXBaseGameAnalytics::canSendEventToday(const std::string& name) {
    // An event never sent reads as -1, which is no real day, and so passes.
    return KPX::settingsGet(name, -1) != KPXUtils::getTodaysDay();
}

EventParameters KPXBaseGameAnalytics::getDefaultParameters() {
    return KPXAnalytics::analytics()->getDefaultParameters();
}

bool CloudGameAnalytics::canSendEvent() const {
    return KPXBaseGameAnalytics::canSendEvent() && KPXCloud::isCloudInitialized();
}

void CloudGameAnalytics::send(const std::string& name, const EventParameters& parameters) {
    if (!canSendEvent()) return;
    EventParameters all = getDefaultParameters();
    // Names are not merged: a parameter called "ads" is sent beside the default one, after it.
    all.insert(all.end(), parameters.begin(), parameters.end());
    service_->logEvent(name, all);
}

void CloudGameAnalytics::logEvent(const std::string& name, const EventParameters& parameters) {
    send(convertEventName(name), parameters);
}

void CloudGameAnalytics::logEventDailyUnique(const std::string& name, const EventParameters& parameters) {
    const std::string converted = convertEventName(name);
    // send makes the first check too, but without it here an event that send drops would be marked
    // as sent, and be held back for the rest of the day.
    if (!canSendEvent() || !canSendEventToday(converted)) return;
    send(converted, parameters);
    KPX::settingsSave(converted, KPXUtils::getTodaysDay());
}

void CloudGameAnalytics::logSuccessWatchingRewardAds(const std::string& placement) {
    // Goes straight to send, because convertEventName would turn the name into "successrewardads".
    send("successRewardAds", {{"placement", placement}});
}

void CloudGameAnalytics::logInterstitialAds(const std::string& placement) {
    send("successInterstitialAds", {{"placement", placement}});
}

void CloudGameAnalytics::updateTrackingStatus(bool canTrack) {
    service_->setUserProperty(kAllowPersonalisedAds, canTrack ? "true" : "false");
    service_->setCollectionEnabled(canTrack);
    service_->setCrashReportUser(canTrack ? KPXUtils::getUniqueID() : "Unknown");
}

void CloudGameAnalytics::printInfo() {
    logCheck("Cloud is initialized", KPXCloud::isCloudInitialized());
    logCheck("Events can be sent", canSendEvent());
    // As an error, which is all that a release build logs.
    if (canSendEvent()) KPX::e("Analytics work");
    // Leaves as "test_event_android", if the check above holds.
    logEvent("TEST EVENT ANDROID");
}

}  // namespace ombrila
