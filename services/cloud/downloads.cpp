/*
 * Fetches files into the data folder and keeps track of which bundles are there. Requests pass
 * through downloadToDataFolder, which enters the name in the shared set of downloads in flight,
 * and the read's callback takes it out again. checkWhichResourcesWeNeedToDownload lets a worker
 * poll that set until it is empty, then reports back. The set has its own lock, since the
 * callbacks run off the main thread, while availableBundles and the flags have none and belong to
 * the main thread.
 */
#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/engine.h"
#include "framework/core/data/json_text.h"
#include "framework/core/files/files_utils.h"
#include "framework/core/game_settings.h"
#include "framework/core/jobs/thread.h"
#include "framework/core/kpx.h"
#include "framework/core/log/attempt.h"
#include "services/cloud/assets.h"
#include "services/cloud/cloud.h"

namespace ombrila {
namespace {

// The limits are 5 MiB for a promotion picture and 50 MiB for each file of a bundle.
constexpr std::size_t kMaxPromotionBytes = 5'242'880;
constexpr std::size_t kMaxBundleBytes = 52'428'800;
constexpr int kBuiltInBundle = -1;
constexpr int kDownloadPollMs = 200;
constexpr int kSettleMs = 100;

bool isInDataFolder(const std::string& name) {
    return KPXFilesUtils::ExistFile(KPXCloud::subFolder + name);
}

}  // namespace

bool KPXCloud::isCurrentlyDownloading(const std::string& name) const {
    return currentlyInDownloadModeBackground->contains(name);
}

void KPXCloud::downloadToDataFolder(const std::string& fileUrl, const std::string& saveAs,
                                    std::size_t maxBytes) {
    // add tests and claims the name in one locked step, so a second request for the same file is
    // dropped while the first is under way.
    if (!currentlyInDownloadModeBackground->add(fileUrl)) return;
    KPX::i("Trying to download " + fileUrl);
    // Captures the shared set and copies of the names instead of this, so the callback doesn't
    // depend on the KPXCloud object still being there.
    auto store = [inFlight = currentlyInDownloadModeBackground, fileUrl, saveAs](const HttpResult& read) {
        attempt("Error while downloading " + fileUrl, [&] {
            if (!read.succeeded()) throw std::runtime_error(read.error);
            writeAtomically(KPXFilesUtils::pathOf(subFolder + saveAs), read.body);
            KPX::i("Download success - " + fileUrl);
        });
        // A failed read must release the name too: left in the set, it would keep the polling
        // worker waiting and block every later try for that file.
        inFlight->remove(fileUrl);
    };
    backend_->readFile(KPXGameSettings::cloudStorageURL, fileUrl, maxBytes, std::move(store));
}

bool KPXCloud::downloadImageForOurAdsFromCloud(const std::string& fileUrl, const std::string& saveAs) {
    if (KPXGameSettings::cloudStorageURL.empty() || isCurrentlyDownloading(fileUrl)) return false;
    // saveAs becomes part of a path, so a name that leads out of the data folder is refused before
    // it is looked up or written.
    if (!staysInsideFolder(saveAs)) return false;
    if (isInDataFolder(saveAs)) {
        KPX::d("Resource exist for " + saveAs);
        return true;
    }
    downloadToDataFolder(fileUrl, saveAs, kMaxPromotionBytes);
    return false;
}

std::string KPXCloud::getBundlePath(int assetID) const {
    return assetID == kBuiltInBundle ? KPXAssets::getDefaultBundlePath()
                                     : KPXAssets::getBundlePathFor(subFolder);
}

bool KPXCloud::existResourceFor(int id) {
    const auto found = availableBundles.find(id);
    if (found == availableBundles.end()) {
        KPX::e("There is no resource " + std::to_string(id));
        return false;
    }
    CloudBundleEntry& entry = found->second;
    // Once true, the answer is kept and the disk is no longer asked. Until then both the asset and
    // its manifest must be found; one alone doesn't count.
    entry.fileExist =
        entry.fileExist || (isInDataFolder(entry.nameAsset) && isInDataFolder(entry.nameAssetManifest));
    return entry.fileExist;
}

void KPXCloud::checkWhichResourcesWeNeedToDownload(std::function<void(bool)> callback) {
    KPXFilesUtils::CreateFolder(KPXAssets::getBundlePathFor(subFolder));
    // On a first open, or while an earlier check is running, this returns without calling the
    // callback.
    if (KPXGameSettings::isFirstOpen || isDownloadingInProgress) return;
    if (!isInitialized()) {
        KPX::e("The cloud is not initialized");
        return callback(false);
    }
    if (!KPXGameSettings::isInternet) {
        KPX::w("There is no internet connection - cant check resources....");
        return callback(false);
    }

    // Must come before the worker starts, so that the downloads it requests are already in the set
    // when the first poll looks.
    checkWhatWeNeedToDownload();
    isDownloadingInProgress = true;
    auto awaitDownloads = [inFlight = currentlyInDownloadModeBackground] {
        KPX::i("Checking the bundles...");
        while (!inFlight->isEmpty()) {
            KPX::i("Downloading assets...");
            // A false result ends the wait early, with downloads possibly still in the set.
            if (!KPXThread::wait(kDownloadPollMs)) return;
        }
        KPXThread::wait(kSettleMs);
    };
    KPXThread::onStart(*this, awaitDownloads, [this, callback = std::move(callback)] {
        printDownloadStatusInfo();
        callback(true);
        // Lowered after the callback, so a check requested from inside it returns at the top
        // without starting a second worker.
        isDownloadingInProgress = false;
    });
}

void KPXCloud::downloadResourceIfNeed(int id) {
    if (!availableBundles.contains(id)) return;
    const CloudBundleEntry& entry = availableBundles.at(id);
    // Tested before existence, because during a download one file of the pair may already be
    // stored while the other is still on its way.
    if (isCurrentlyDownloading(entry.nameAsset) || isCurrentlyDownloading(entry.nameAssetManifest)) {
        KPX::e("Is currently downloading...");
    } else if (existResourceFor(id)) {
        KPX::i("Resource exist for " + entry.nameAsset + " and " + entry.nameAssetManifest);
    } else {
        // Both files are requested even if just one is missing, so asset and manifest are fetched
        // as a pair.
        for (const auto& name : {entry.nameAsset, entry.nameAssetManifest}) {
            downloadToDataFolder(name, name, kMaxBundleBytes);
        }
    }
}

void KPXCloud::deleteAsset(int id) {
    if (availableBundles.contains(id)) deleteCustomAssets(availableBundles.at(id));
}

void KPXCloud::deleteCustomAssets(CloudBundleEntry& entry) {
    for (const auto& name : {entry.nameAsset, entry.nameAssetManifest}) {
        KPX::w("Deleting " + name);
        KPXFilesUtils::deleteIfExist(subFolder + name);
    }
    // existResourceFor trusts a true flag without looking at the disk, so it would go on reporting
    // the deleted files as present.
    entry.fileExist = false;
}

std::string KPXCloud::getCurrentFileToDelete(const std::string& json) {
    // On a null value or an array, find returns end(), so unreadable text gives an empty result.
    // For version 1.2, {"1.2": "old"} gives "old", and {"1.2": 7} gives an empty text.
    const Json files = parseJsonOrNull(json);
    const auto found = files.find(Engine::applicationVersion());
    return found != files.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace ombrila
