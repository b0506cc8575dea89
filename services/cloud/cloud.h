#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/core/singleton.h"
#include "services/cloud/cloud_backend.h"
#include "services/cloud/downloads_in_flight.h"
#include "services/module_factory.h"

namespace ombrila {

class KPXData;

/// A bundle of content that can be downloaded into the data folder, with its manifest.
struct CloudBundleEntry {
    std::string nameAsset;
    std::string nameAssetManifest;
    bool fileExist = false;

    static CloudBundleEntry create(const std::string& name, const std::string& manifest) {
        return {name, manifest};
    }
    static CloudBundleEntry create(const std::string& name) { return create(name, name + ".manifest"); }
};

/// The game's side of the cloud. It lets the root begin start-up once the back end is ready,
/// fetches the remote configuration and downloads files into the data folder. Main thread only.
class KPXCloud : public KPXSingletonBase<KPXCloud> {
public:
    static constexpr const char* KEY_ADS = "ads";
    static constexpr const char* KEY_URL_ANDROID = "versionUrlAndroid";
    static constexpr const char* KEY_APP_VERSION_ANDROID = "versionApp_Android";
    static constexpr const char* KEY_URL_IOS = "versionUrlIOS";
    static constexpr const char* KEY_APP_VERSION_IOS = "versionApp_iOS";
    static constexpr const char* KEY_FORCE_UPDATE = "versionForceUpdate";
    static constexpr const char* KEY_MAIN_DATA = "mainData";
    static constexpr const char* KEY_API_JSON_VERSION = "apiJsonVersion";
    static constexpr const char* subFolder = "data/";

    explicit KPXCloud(ModuleFactory<CloudBackend> makeBackend) : makeBackend_(std::move(makeBackend)) {}

    static KPXCloud* cloudCtrl() { return Instance(); }
    static bool isCloudInitialized();
    /// The same, but always true in the editor.
    static bool isInitialized();

    /// Shared, so that a worker can keep it.
    const std::shared_ptr<CloudBackend>& backend() const { return backend_; }
    RemoteConfig& cloudRemoteConfig() const { return backend_->remoteConfig(); }

    // The remote configuration.

    /// Fetches, activates and applies it. The callback runs once, also after a failure, which
    /// leaves the earlier values in force.
    void fetchNewRemoteConfig(Action delegateFinished);

    RemoteValue config(std::string_view key) const { return cloudRemoteConfig().value(key); }
    std::string remoteConfigString(std::string_view key) const { return config(key).text; }
    std::string getNewestAPPVersion() const { return remoteConfigString(KEY_APP_VERSION_ANDROID); }
    std::string getStoreLink() const { return remoteConfigString(KEY_URL_ANDROID); }
    std::string getAdsRemoteInfo() const { return remoteConfigString(KEY_ADS); }
    std::int64_t getRemoteAPIJsonVersion() const { return config(KEY_API_JSON_VERSION).asInteger(); }
    bool isForceToUpdateApp() const { return config(KEY_FORCE_UPDATE).asBool(); }
    bool isLatestVersion() const;

    // Files of the data folder (downloads.cpp).

    bool isCurrentlyDownloading(const std::string& name) const;
    /// True when the picture is there already; otherwise it is fetched for a later time.
    bool downloadImageForOurAdsFromCloud(const std::string& fileUrl, const std::string& saveAs);

    virtual std::string getBundlePath(int assetID) const;
    bool existResourceFor(int id);
    /// Tells the callback, once all downloads have ended, whether it could check.
    void checkWhichResourcesWeNeedToDownload(std::function<void(bool)> callback);
    void addToDownload(int id) { downloadResourceIfNeed(id); }
    void downloadResourceIfNeed(int id);
    void deleteAsset(int id);
    static void deleteCustomAssets(CloudBundleEntry& entry);
    void deleteAssetsAfterUpdate() {}
    /// The text that a JSON object holds under the game's version.
    static std::string getCurrentFileToDelete(const std::string& json);

protected:
    virtual void addAvailableResources() {}
    virtual void checkWhatWeNeedToDownload() {}
    virtual void printDownloadStatusInfo() {}
    virtual void onUpdatedApiVersion(int /*prevVersionAPI*/, int /*newVersionAPI*/) {}
    virtual void onLoadKPXDataAfterRemoteConfigFetch(KPXData& data, bool needToResaveResourceFile);

    void attachBase() override;
    void onStart() override { _initCloud(0); }

    std::map<int, CloudBundleEntry> availableBundles;

private:
    void _initCloud(int attempt);
    void reportUnavailable(const std::string& problem, int attempt);
    void initCloudUtils();
    void defaultRemoteConfig();

    std::chrono::seconds chooseCacheExpiration() const;
    void finishFetchComplete();
    void onFetchSucceeded();
    bool adoptRemoteDataVersion();
    void fetchedRemoteData(bool isNewVersionApiUpdate);
    void callEndDelegateWith(bool succeeded);

    void downloadToDataFolder(const std::string& fileUrl, const std::string& saveAs, std::size_t maxBytes);

    ModuleFactory<CloudBackend> makeBackend_;
    std::shared_ptr<CloudBackend> backend_;
    std::shared_ptr<DownloadsInFlight> currentlyInDownloadModeBackground =
        std::make_shared<DownloadsInFlight>();
    Action delegateFinishedLoadingRemoteConfig;
    bool cloudInitialized = false;
    bool isFetching = false;
    bool isDownloadingInProgress = false;
};

}  // namespace ombrila
