#pragma once

#include <filesystem>

namespace ombrila {

class Settings;

/// The folder of the running program.
std::filesystem::path programFolder();
/// Where the resources and the default back end lie: beside the program in a build, and in
/// "share/ombrila" beside its "bin" once installed.
std::filesystem::path dataFolder();
std::filesystem::path installedResources();

/// Makes a relative "backend" setting, such as "file:backend", an absolute URL below the data folder.
void resolveBackend(Settings& settings);

}  // namespace ombrila
