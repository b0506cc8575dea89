/*
 * Builds folder paths as plain strings, so a sub-folder must bring its own closing slash, as
 * "data/" does; getBundleFromFile joins folder and name itself.
 */
#include "services/cloud/assets.h"

#include "engine/base/files.h"
#include "engine/engine.h"
#include "framework/core/game_settings.h"

namespace ombrila {

std::string KPXAssets::getDefaultBundlePath() {
    return engine().resourceFolder().string() + "/";
}

std::string KPXAssets::getBundlePathFor(const std::string& subFolder) {
    return KPXGameSettings::gameSavePath + subFolder;
}

std::optional<std::string> KPXAssets::getBundleFromFile(const std::string& path, const std::string& name) {
    return readFile(std::filesystem::path(path) / name);
}

}  // namespace ombrila
