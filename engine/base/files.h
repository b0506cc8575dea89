#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ombrila {

/// The whole file, or nothing when it is missing or cannot be read to its end.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Replaces the file so that a crash or a full disk leaves either the old bytes or the new ones.
/// Throws std::system_error when it fails; the old file is then whole.
void writeAtomically(const std::filesystem::path& target, std::string_view bytes);

/// Moves a damaged file to a name beside it ("x.damaged", "x.damaged2", ...) that is not yet
/// taken, and returns that name; nothing when the file could not be moved.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& damaged);

/// Whether a name that came from data stays below the folder that it is appended to.
bool staysInsideFolder(std::string_view relativeName);

}  // namespace ombrila
