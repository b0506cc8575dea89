#include "game/screens/developer/game_files.h"

#include <array>
#include <filesystem>
#include <vector>

#include "engine/base/run_end.h"
#include "engine/engine.h"
#include "framework/core/files/files_utils.h"
#include "services/cloud/cloud.h"
#include "services/promotion/our_ads.h"

namespace ombrila {

namespace {

namespace fs = std::filesystem;

/// The files of the framework, the game and the platform's local services.
constexpr std::array kFiles{"newGSvg.save",         "gameConfigSaveJSON.save", "customGameConfig.save",
                            Preferences::kFileName, KPXFilesUtils::LOG_NAME,   "remote_config.json",
                            "notifications.json",   "analytics.jsonl",         "game_services.json"};

struct Cache {
    const char* folder;
    const char* ending;
};
constexpr std::array kCaches{Cache{"backgrounds", ".bck"}, Cache{KPXCloud::subFolder, "_Levels.save"}};

/// Empty unless an erasure was asked for.
fs::path doomedFolder;
/// Their names come from the remote settings.
std::vector<std::string> promotionPictures;

/// The file itself, a half-written replacement of it, or a damaged copy that was set aside.
bool isVersionOf(const std::string& name, const std::string& file) {
    return name == file || name == file + ".new" || name.starts_with(file + ".damaged");
}

template <class IsOurs>
void eraseFiles(const fs::path& folder, const IsOurs& isOurs) {
    std::error_code ignored;
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (isOurs(entry.path().filename().string())) found.push_back(entry.path());
    }
    for (const fs::path& file : found) fs::remove(file, ignored);
}

void eraseIfAsked() {
    const fs::path folder = std::exchange(doomedFolder, {});
    if (folder.empty()) return;

    for (const char* file : kFiles) {
        eraseFiles(folder, [file](const std::string& name) { return isVersionOf(name, file); });
    }
    for (const std::string& picture : std::exchange(promotionPictures, {})) {
        eraseFiles(folder / KPXCloud::subFolder, [&](const std::string& name) { return name == picture; });
    }
    for (const Cache& cache : kCaches) {
        eraseFiles(folder / cache.folder,
                   [&](const std::string& name) { return name.ends_with(cache.ending); });
        // This fails, as it should, while the folder holds anything else.
        std::error_code ignored;
        if (fs::is_directory(fs::symlink_status(folder / cache.folder, ignored)))
            fs::remove(folder / cache.folder, ignored);
    }
}

const OnRunEnd erasure{eraseIfAsked};

}  // namespace

void eraseGameFilesAtRunEnd() {
    doomedFolder = engine().saveFolder();
    for (const OurAds& ad : KPXOurAds::parse()) promotionPictures.push_back(ad.getImageLinkAsFileName());
}

}  // namespace ombrila
