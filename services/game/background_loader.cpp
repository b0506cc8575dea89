/*
 * Finds zone pictures in the save folder and downloads those that are missing, either for one
 * caller or in a scan on another thread. Both ways go through a Fetcher, which is built on the
 * main thread and carries the cloud backend, the shared set of names in flight and the callback to
 * the main thread. A finished download is stored first, then taken out of the set, then announced.
 * The loader remembers one awaited name and one callback, so an announcement for any other name is
 * dropped.
 */
#include "services/game/background_loader.h"

#include <fmt/format.h>

#include "engine/base/files.h"
#include "framework/core/files/files_utils.h"
#include "framework/core/game_settings.h"
#include "framework/core/jobs/thread.h"
#include "framework/core/kpx.h"
#include "framework/core/log/attempt.h"
#include "framework/core/utils/utils.h"
#include "game/model/data/game_data.h"
#include "services/cloud/cloud.h"
#include "services/game/game_settings.h"
#include "services/main_thread.h"

namespace ombrila {
namespace {

/// In the cloud's storage and in the save folder alike.
const std::string kFolder = GCGameSettings::cloudDownloadBackgroundPath;
const std::string kCacheEnding = ".bck";
// 2 MiB, that is 2 * 1024 * 1024, passed as the size limit with each cloud read.
constexpr std::size_t kMaxPictureBytes = 2'097'152;
constexpr int kPauseBetweenDownloadsMs = 500;
/// How far past the end of the player's zone the next one is looked for.
constexpr int kLevelsAhead = 3;

// The scan of the zones already reached leaves these out.
bool isInstalledWithGame(const ZoneModel& zone) {
    return zone.zone == "TUTORIAL" || zone.zone == "FRANCE";
}

/// Returns whether the picture is now in the cache.
bool store(const std::string& name, const HttpResult& read, std::int64_t startedAt) {
    if (!read.succeeded()) {
        KPX::exc("Error while downloading background image " + name);
        KPX::e("Error: " + read.error);
        return false;
    }
    KPX::i(
        fmt::format("Download background time {}: {}", name, KPXUtils::getTimeInMiliseconds() - startedAt));
    bool isStored = false;
    // A throw while saving leaves isStored false, so the picture is not announced.
    attempt("Error while downloading background...",
            [&] { isStored = KPXFilesUtils::ReSaveFastBinaryImage(name + kCacheEnding, read.body); });
    return isStored;
}

}  // namespace

/// All that a download needs, taken on the main thread so that any thread can use it.
struct GCLoader::Fetcher {
    /// Null while the cloud is not ready.
    std::shared_ptr<CloudBackend> cloud;
    // Shared with the loader and with each copy of the fetcher, so a scan and a direct request see
    // the same downloads.
    std::shared_ptr<DownloadsInFlight> inFlight;
    OnDownloaded onStored;

    /// The cached picture's path; without one it starts the download if it can.
    std::optional<std::string> fetch(const std::string& name) const {
        // The name becomes part of a file path, so one that would leave the folder is refused. A
        // name in flight gets no path even if its file has appeared, because that file may still
        // be being written.
        if (!staysInsideFolder(name) || inFlight->contains(name)) return std::nullopt;
        if (!cloud) {
            KPX::e("The cloud is not initialized - cant load background " + name);
            return std::nullopt;
        }
        KPXFilesUtils::CreateFolder(KPXGameSettings::gameSavePath + kFolder);
        if (const std::string cached = kFolder + name + kCacheEnding; KPXFilesUtils::ExistFile(cached)) {
            KPX::d("Background exist - load from storage");
            return KPXFilesUtils::pathOf(cached);
        }
        // Another thread may have claimed the name since the check above, so the result of add
        // decides who downloads. If the download cannot even start, no reply will come to clear
        // the name, and leaving it in the set would block later tries.
        if (inFlight->add(name) &&
            !attempt("Error while downloading background 2", [&] { download(name); })) {
            inFlight->remove(name);
        }
        return std::nullopt;
    }

    void download(const std::string& name) const {
        KPX::i("Trying to download background for " + name);
        // The reply may come after this fetcher is gone, so the callback keeps its own copy of it,
        // and with that the set and the onStored callback.
        auto ended = [*this, name, startedAt = KPXUtils::getTimeInMiliseconds()](const HttpResult& read) {
            // Stored first, so that nobody finds the picture neither cached nor on its way.
            const bool isStored = store(name, read, startedAt);
            inFlight->remove(name);
            if (isStored) onStored(name);
        };
        cloud->readFile(KPXGameSettings::cloudStorageURL, kFolder + name + ".jpg", kMaxPictureBytes, ended);
    }
};

void GCLoader::whenAwake() {
    // The first loader stays, and a later one removes its own node, so there is one set of names
    // in flight and one awaited picture.
    if (instance) {
        node().destroy();
    } else {
        instance = this;
    }
}

GCLoader::Fetcher GCLoader::makeFetcher() {
    const bool isReady = KPXCloud::isInitialized() && KPXCloud::cloudCtrl();
    return {isReady ? KPXCloud::cloudCtrl()->backend() : nullptr, currentlyInDownloadModeBackground,
            onMainThread(*this, [this](const std::string& name) { announce(name); })};
}

bool GCLoader::isCurrentlyDownloading(const std::string& name) const {
    return currentlyInDownloadModeBackground->contains(name);
}

std::optional<std::string> GCLoader::loadBackgroundOrUseDefault(const std::string& name,
                                                                OnDownloaded onDownloaded) {
    auto path = makeFetcher().fetch(name);
    if (onDownloaded) {
        // Also when a scan began the download; and a cached picture ends the wait for an earlier one.
        awaitedName = name;
        // With a path the caller already has its answer, so the callback is dropped and not
        // called. A call without a callback leaves an earlier wait as it was.
        onDownloadedTextureDelegateAction = path ? nullptr : std::move(onDownloaded);
    }
    return path;
}

void GCLoader::announce(const std::string& name) {
    if (name != awaitedName) return;
    // The member is emptied before the call, so the callback runs once and may itself ask for
    // another picture without having its new callback wiped out.
    if (const auto callback = std::exchange(onDownloadedTextureDelegateAction, {})) callback(name);
}

Picture GCLoader::readCachedPicture(const std::string& path) {
    Picture picture;
    try {
        if (auto bytes = KPXFilesUtils::LoadFastBinaryImage(path)) {
            picture = Picture::fromBytes(std::move(*bytes));
        }
    } catch (const std::runtime_error& error) {
        KPX::w(error.what());
    }
    // A missing file gives an empty picture too, so the existence check keeps the message and the
    // removal to files that are there but could not be read.
    if (!picture && KPXFilesUtils::_exist(path)) {
        KPX::e("Removing the damaged background " + path);
        KPXFilesUtils::_deleteFile(path);
    }
    return picture;
}

void GCLoader::checkWhichBackgroundsNeedsToBeDownloaded() {
    const LevelPtr level = GameData::getActiveLevel();
    if (!KPXGameSettings::isInternet || !level) return;

    KPX::i("Checking background which need to be downloded");
    std::vector<std::string> names;
    for (const ZonePtr& zone : GameData::zonesData) {
        // On level 12, a zone that starts at 10 is included and one that starts at 13 is not.
        if (!zone || isInstalledWithGame(*zone) || zone->fromID > level->lvlID) continue;
        const std::vector<std::string> ofZone = zone->getAllBackgrounds();
        // Inserting at the front puts later zones first and keeps the order within a zone: A1, A2
        // followed by B1 gives B1, A1, A2.
        names.insert(names.begin(), ofZone.begin(), ofZone.end());
    }
    fetchOneByOne(std::move(names), "Error in checkWhichBackgroundsNeedsToBeDownloaded",
                  "Finished checking backgrounds");
}

void GCLoader::downloadNextZoneBackgrounds() {
    const LevelPtr level = GameData::getActiveLevel();
    if (!KPXGameSettings::isInternet || !level) return;
    const ZonePtr zone = GameData::getGameZone(level->lvlID);
    // If the player's zone ends at level 20, the zone that holds level 23 is fetched. After the
    // last zone there is none, and nothing is done.
    const ZonePtr next = zone ? GameData::getGameZone(zone->toID + kLevelsAhead) : nullptr;
    if (!next) return;

    KPX::i("Checking background for zone " + next->zone);
    fetchOneByOne(next->getAllBackgrounds(), "Error in downloadNextZoneBackgrounds",
                  "Finished downloading backgrounds for a new zone");
}

void GCLoader::fetchOneByOne(std::vector<std::string> names, const char* failure, const char* finished) {
    // The fetcher is made here, before the thread starts, because it reads the cloud's state and
    // the loader's members. The scan then works on its own copies.
    auto scan = [fetcher = makeFetcher(), names = std::move(names), failure] {
        attempt(failure, [&] {
            for (const std::string& name : names) {
                if (KPXGameSettings::isInBackground) return;
                // A cached picture costs no pause. After any other result the scan waits 500 ms
                // before the next name, and a wait that returns false ends it.
                if (!fetcher.fetch(name) && !KPXThread::wait(kPauseBetweenDownloadsMs)) return;
            }
        });
    };
    KPXThread::onStart(std::move(scan), [finished] {
        if (!KPXGameSettings::isInBackground) KPX::i(finished);
    });
}

}  // namespace ombrila
