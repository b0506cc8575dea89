#include "game/screens/developer/game_files.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <utility>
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

constexpr const char* kBackgroundsFolder = "backgrounds";

/// Empty unless an erasure was asked for.
fs::path doomedFolder;
/// Their names come from the remote settings.
std::vector<std::string> promotionPictures;

/// The file that this is a half-written replacement of, or a damaged copy; else the name itself.
std::string originalOf(const fs::path& file) {
    std::string ending = file.extension().string();
    if (ending == ".new") return file.stem().string();
    // Further damaged copies are numbered.
    ending.erase(ending.find_last_not_of("0123456789") + 1);
    return (ending == ".damaged" ? file.stem() : file.filename()).string();
}

bool isGameFile(const std::string& name) {
    return std::ranges::count(kFiles, name) > 0;
}

bool isDownloadedData(const std::string& name) {
    return name == KPXCloud::KEY_MAIN_DATA || name.ends_with("_Levels.save") ||
           std::ranges::count(promotionPictures, name) > 0;
}

bool isCachedBackground(const std::string& name) {
    return name.ends_with(".bck");
}

using IsOurs = bool (*)(const std::string& name);

void eraseFiles(const fs::path& folder, IsOurs isOurs) {
    std::error_code ignored;
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (isOurs(originalOf(entry.path()))) found.push_back(entry.path());
    }
    for (const fs::path& file : found) fs::remove(file, ignored);
}

void eraseSubFolder(const fs::path& folder, IsOurs isOurs) {
    eraseFiles(folder, isOurs);
    // This fails, as it should, while the folder holds anything else.
    std::error_code ignored;
    if (fs::is_directory(fs::symlink_status(folder, ignored))) fs::remove(folder, ignored);
}

void eraseIfAsked() {
    const fs::path folder = std::exchange(doomedFolder, {});
    if (folder.empty()) return;
    eraseFiles(folder, isGameFile);
    eraseSubFolder(folder / KPXCloud::subFolder, isDownloadedData);
    eraseSubFolder(folder / kBackgroundsFolder, isCachedBackground);
    promotionPictures.clear();
}

const OnRunEnd erasure{eraseIfAsked};

}  // namespace

void eraseGameFilesAtRunEnd() {
    doomedFolder = engine().saveFolder();
    for (const OurAds& ad : KPXOurAds::listed()) promotionPictures.push_back(ad.getImageLinkAsFileName());
}

}  // namespace ombrila
