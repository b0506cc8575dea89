/*
 * Turns the command line into options, and these into settings and a save folder. Parsing comes
 * first, because the other two steps read the fields that it fills. Settings are layered, the
 * user's file over the installed one, and the save folder then depends on the build type that
 * results.
 */
#include "app/options.h"

#include <cstdlib>
#include <map>
#include <stdexcept>

#include <CLI/CLI.hpp>

#include "app/installation.h"
#include "app/settings_rules.h"
#include "engine/engine.h"

namespace ombrila {
namespace {

namespace fs = std::filesystem;

// An unset, empty or relative variable gives an empty path, which the caller takes as a sign to
// look elsewhere.
fs::path absoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && fs::path{value}.is_absolute() ? value : fs::path{};
}

fs::path userDataFolder() {
    if (fs::path folder = absoluteFromEnvironment("XDG_DATA_HOME"); !folder.empty()) return folder;
    if (const fs::path home = absoluteFromEnvironment("HOME"); !home.empty()) return home / ".local/share";
    throw std::runtime_error("there is no home folder to save in; name a folder with --save-dir");
}

/// A script's unset variable must not send a run to the player's own progress or settings.
std::string refuseEmpty(const std::string& path) {
    return path.empty() ? "the path is empty" : "";
}

}  // namespace

std::optional<int> Options::parse(CLI::App& program, int argc, const char* const* argv) {
    const std::map<std::string, Screen> screens{
        {"phone", Screen::phone()}, {"tall-phone", Screen::tallPhone()}, {"tablet", Screen::tablet()}};
    // The parser keeps a reference to this local, so `program` must not parse again once this call
    // has returned.
    std::string device = "phone";
    program.add_option("--save-dir", saveFolder, "Where progress is kept (default: your XDG data folder)")
        ->type_name("DIR")
        ->check(refuseEmpty);
    program.add_option("--device", device, "The screen to play on (default: phone)")
        ->check(CLI::IsMember(screens));
    program.add_option("--settings", settingsFile, "A JSON file whose keys replace those of settings.json")
        ->type_name("FILE")
        ->check(refuseEmpty);
    program.set_version_flag("--version", std::string{"Ombrila "} + Engine::applicationVersion());
    try {
        program.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Success is itself a kind of ParseError, so it has to be caught first, or asking for help
        // would be reported as a failure.
        return program.exit(request);
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(error.what());
    }
    // Finds its key, since the parser accepts only names from this map and the default is one of
    // them.
    screen = screens.at(device);
    return std::nullopt;
}

Settings Options::loadSettings() const {
    Settings settings = Settings::load(installedResources() / "settings.json");
    if (!settingsFile.empty()) settings.overrideWith(Settings::load(settingsFile));
    // After the merge, so that the user's values meet the same rules, and before the backend is
    // resolved, so that the rule sees it as written.
    checkSettings(settings);
    resolveBackend(settings);
    return settings;
}

fs::path Options::saveFolderFor(const Settings& settings) const {
    if (!saveFolder.empty()) return fs::absolute(saveFolder);
    // Other builds mark every level as won, which must never reach a player's real progress.
    return userDataFolder() / (settings.text("buildType") == "Release" ? "ombrila" : "ombrila-development");
}

}  // namespace ombrila
