/*
 * Brings the cloud up and applies the remote configuration. attachBase makes the back end and
 * _initCloud checks it; an empty problem text leads to the defaults, the cloudInitialized flag and
 * goGame, any other to a dialog whose closing tries again. fetchNewRemoteConfig then runs through
 * fetch, activation, the comparison of data versions and the loading of the main data, and ends in
 * the stored callback. The back end answers off the main thread, and onMainThread brings each
 * answer over, which is why the flags here have no lock.
 */
#include "services/cloud/cloud.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "framework/core/data/tuning_data.h"
#include "framework/core/dialog_config.h"
#include "framework/core/game_settings.h"
#include "framework/core/kpx.h"
#include "framework/core/save/savable_game_config.h"
#include "framework/core/utils/utils.h"
#include "framework/ui/text/localization.h"
#include "services/analytics/analytics.h"
#include "services/cloud/version.h"
#include "services/main_thread.h"
#include "services/promotion/our_ads.h"

namespace ombrila {
namespace {

using namespace std::chrono_literals;

constexpr int kCheckAttempts = 3;
constexpr auto kCacheExpiration = 24h;
constexpr std::size_t kRuleLength = 47;

void logRule() {
    KPX::i(std::string(kRuleLength, '='));
}

}  // namespace

bool KPXCloud::isCloudInitialized() {
    return cloudCtrl() && cloudCtrl()->cloudInitialized;
}

bool KPXCloud::isInitialized() {
    return KPXUtils::isEditor() || isCloudInitialized();
}

bool KPXCloud::isLatestVersion() const {
    // Asks for "not older" rather than "equal", so a build that is ahead of the configured
    // version, say 1.3 against 1.2, also counts as the latest.
    return !isOlderVersion(Engine::applicationVersion(), getNewestAPPVersion());
}

void KPXCloud::attachBase() {
    KPX::i("Checking the cloud's dependencies...");
    // _initCloud and cloudRemoteConfig dereference backend_ without a check, so it has to be made
    // before either is used.
    backend_ = makeBackend_();
    addAvailableResources();
}

void KPXCloud::_initCloud(int attempt) {
    backend_->checkDependencies(onMainThread(*this, [this, attempt](const std::string& problem) {
        problem.empty() ? initCloudUtils() : reportUnavailable(problem, attempt);
    }));
}

void KPXCloud::reportUnavailable(const std::string& problem, int attempt) {
    cloudInitialized = false;
    KPX::exc(std::runtime_error(problem), "Could not resolve the cloud's dependencies");
    KPX::exc("Cloud dependency status: " + problem);
    const Action retry = onMainThread(*this, [this, attempt] {
        // Attempts count from 0, so with a limit of 3 the attempts are 0, 1 and 2. Closing the
        // dialog of attempt 2 starts nothing, as 2 + 1 is not below 3.
        if (attempt + 1 < kCheckAttempts) _initCloud(attempt + 1);
    });
    KPX::instance()->showDialog(
        KPXDialogConfig::createWithClose(KPXLoc::GetFormated("cloud_opening_failed", problem), retry));
}

void KPXCloud::initCloudUtils() {
    defaultRemoteConfig();
    // Raised before goGame, because a fetch asked for during that call would otherwise end at once
    // as a failure.
    cloudInitialized = true;
    KPX::instance()->goGame();
    KPX::i("The cloud is set up");
}

void KPXCloud::defaultRemoteConfig() {
    // Until a fetch has been activated, the newest version equals the running one, so
    // isLatestVersion holds. The data version of -1 is not above a saved version of 0 or more, so
    // the defaults alone don't count as new data.
    cloudRemoteConfig().setDefaults({{KEY_APP_VERSION_IOS, Engine::applicationVersion()},
                                     {KEY_APP_VERSION_ANDROID, Engine::applicationVersion()},
                                     {KEY_API_JSON_VERSION, "-1"},
                                     {KEY_FORCE_UPDATE, "true"}});
    KPX::i("RemoteConfig configured and ready!");
}

void KPXCloud::fetchNewRemoteConfig(Action delegateFinished) {
    // Stored before the two early exits below: the first calls it at once, the second leaves it
    // for the running fetch, whose previous callback is thereby replaced and not called.
    delegateFinishedLoadingRemoteConfig = std::move(delegateFinished);
    if (!cloudInitialized) return callEndDelegateWith(false);
    // Start-up was restarted: the fetch that is under way ends for the new caller.
    if (std::exchange(isFetching, true)) return;

    KPX::i("Fetching remote config data...");
    cloudRemoteConfig().fetch(chooseCacheExpiration(),
                              onMainThread(*this, [this] { finishFetchComplete(); }));
}

std::chrono::seconds KPXCloud::chooseCacheExpiration() const {
    const std::string& previous = KPX::conf()->prevGameVersion;
    // prevGameVersion changes only after a successful fetch, so when the first fetch after an
    // update fails, the next one still skips the cache.
    if (previous != KPX::getGameVersion()) {
        KPX::i("This is an update - need to update remote settings...");
        KPXAnalytics::trackIfPresent("updated game to " + KPX::getGameVersion() + " from " + previous);
        return 0s;
    }
    // A player told of a newer version gets fresh values at each fetch, so a change to that
    // version is not held back by a day-old answer.
    if (!isLatestVersion()) {
        KPX::i("Not a latest version - rechecking remote settings...");
        return 0s;
    }
    return KPXUtils::isEditor() ? 0s : kCacheExpiration;
}

void KPXCloud::finishFetchComplete() {
    // Cleared before the callback runs, so that the callback can itself start another fetch.
    isFetching = false;
    const FetchStatus status = cloudRemoteConfig().lastFetchStatus();
    if (status == FetchStatus::Pending) return;
    if (status == FetchStatus::Success) onFetchSucceeded();
    callEndDelegateWith(status == FetchStatus::Success);
}

void KPXCloud::onFetchSucceeded() {
    // Has to come first: the reads below return the values in force, which are the earlier ones
    // until this call.
    cloudRemoteConfig().activate();
    const auto fetchedAt = std::chrono::floor<std::chrono::minutes>(cloudRemoteConfig().lastFetchTime());
    logRule();
    KPX::d(fmt::format("Remote data loaded and ready (last fetch time {0}).",
                       KPXUtils::formatDate(fetchedAt.time_since_epoch().count())));
    const bool isNewVersionApiUpdate = adoptRemoteDataVersion();
    logRule();
    KPX::i("Newest app version: " + getNewestAPPVersion());
    KPX::conf()->prevGameVersion = KPX::getGameVersion();
    fetchedRemoteData(isNewVersionApiUpdate);
}

bool KPXCloud::adoptRemoteDataVersion() {
    std::int16_t& saved = KPX::conf()->apiSaveVersion;
    const auto remote = static_cast<std::int16_t>(getRemoteAPIJsonVersion());
    KPX::i(fmt::format("Api start version: {}", saved));
    KPX::i(fmt::format("Api data version: {}", remote));
    const bool isNewer = saved < remote;
    // The exchange hands the old number to the hook and stores the new one. With 4 saved and 5
    // remote, the hook gets 4 and 5, 5 is kept and the result is true; with 5 and 5 nothing
    // changes.
    if (isNewer) onUpdatedApiVersion(std::exchange(saved, remote), remote);
    KPX::i(fmt::format("Api current version: {}", saved));
    return isNewer;
}

void KPXCloud::fetchedRemoteData(bool isNewVersionApiUpdate) {
    KPXOurAds::updateRemoteSettings(getAdsRemoteInfo());
    onLoadKPXDataAfterRemoteConfigFetch(*KPX::data(), isNewVersionApiUpdate);
    // Comes last, after prevGameVersion, apiSaveVersion and the game's data have been changed.
    KPX::instance()->saveConfig();
}

void KPXCloud::onLoadKPXDataAfterRemoteConfigFetch(KPXData& data, bool needToResaveResourceFile) {
    const std::string text = remoteConfigString(KEY_MAIN_DATA);
    // Text that is empty or fails to load must not replace the resource file. The main settings
    // are still loaded below, from whatever data holds then.
    const bool isReadable = !text.empty() && data.loadFromCloudJson(text);
    if (KPXUtils::isEditor()) data.logValues();
    if (isReadable && (needToResaveResourceFile || KPXUtils::isEditor())) {
        KPXData::saveToResourceFile(text, KEY_MAIN_DATA);
    }
    KPX::mainSettings()->onLoadGameSettings(data, needToResaveResourceFile);
}

void KPXCloud::callEndDelegateWith(bool succeeded) {
    KPX::i("Remote config status: " + textForm(succeeded));
    // The member is emptied before the call, so the callback runs once and may register a
    // successor without having it wiped afterwards.
    if (const Action finished = std::exchange(delegateFinishedLoadingRemoteConfig, {})) finished();
}

}  // namespace ombrila
