#pragma once

#include <filesystem>
#include <optional>

#include "engine/machine/device.h"
#include "engine/machine/settings.h"

namespace CLI {
class App;
}

namespace ombrila {

/// What the command line says of a run.
struct Options {
    /// Empty for the user's own.
    std::filesystem::path saveFolder;
    std::filesystem::path settingsFile;
    Screen screen = Screen::phone();

    /// Adds the game's options to a program's own, and parses them all. Returns the exit status
    /// when only help or the version was asked for. Throws std::runtime_error on a bad option.
    std::optional<int> parse(CLI::App& program, int argc, const char* const* argv);

    /// The installed settings under those of `settingsFile`. Throws std::runtime_error on a bad one.
    Settings loadSettings() const;
    std::filesystem::path saveFolderFor(const Settings& settings) const;
};

}  // namespace ombrila
