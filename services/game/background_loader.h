#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/picture.h"
#include "engine/scene/component.h"
#include "services/cloud/downloads_in_flight.h"

namespace ombrila {

/// Fetches the zones' pictures from the cloud and keeps them, encrypted, in the save folder.
/// Main thread only, unless a member says otherwise.
class GCLoader : public Component {
public:
    using OnDownloaded = std::function<void(const std::string& name)>;

    static GCLoader* get() { return instance.get(); }

    /// The path of the cached picture. Without one it starts a download if it can, and when that
    /// has been stored calls `onDownloaded`, unless a later call brought another callback.
    std::optional<std::string> loadBackgroundOrUseDefault(const std::string& name,
                                                          OnDownloaded onDownloaded = {});
    /// Decrypts and decodes a cached picture. A damaged one gives an empty picture, and its file is
    /// removed so that it is fetched again. Any thread.
    static Picture readCachedPicture(const std::string& path);

    /// Fetches what is missing of the zones that the player has reached, the latest first.
    void checkWhichBackgroundsNeedsToBeDownloaded();
    /// Fetches what is missing of the zone after the player's.
    void downloadNextZoneBackgrounds();
    bool isCurrentlyDownloading(const std::string& name) const;

protected:
    void whenAwake() override;

private:
    struct Fetcher;

    Fetcher makeFetcher();
    void fetchOneByOne(std::vector<std::string> names, const char* failure, const char* finished);
    void announce(const std::string& name);

    static inline Handle<GCLoader> instance;

    std::shared_ptr<DownloadsInFlight> currentlyInDownloadModeBackground =
        std::make_shared<DownloadsInFlight>();
    std::string awaitedName;
    OnDownloaded onDownloadedTextureDelegateAction;
};

}  // namespace ombrila
