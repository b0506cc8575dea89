#pragma once

#include <filesystem>

namespace ombrila {

class Settings;

/// The folder of the running program. All that is installed with the game lies beside it.
std::filesystem::path programFolder();
std::filesystem::path installedResources();

/// Makes a relative "backend" setting, such as "file:backend", an absolute URL below the program's folder.
void resolveBackend(Settings& settings);

}  // namespace ombrila
