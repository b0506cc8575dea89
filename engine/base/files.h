#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ombrila {

/// More than any file of the game holds: its largest are pictures and sounds of the resources.
inline constexpr std::size_t kLargestFile = std::size_t{256} << 20U;

/// The whole file, or nothing when it is missing, is no regular file (a FIFO or a device would
/// never end, or never begin), holds more than `limit` bytes, or cannot be read to its end.
std::optional<std::string> readFile(const std::filesystem::path& path, std::size_t limit = kLargestFile);

/// Adds the bytes at the end of a regular file, which it makes when it is missing. Returns false,
/// without waiting, when the file is of another kind or cannot be written.
bool appendToFile(const std::filesystem::path& path, std::string_view bytes);

/// Replaces the file so that a crash or a full disk leaves either the old bytes or the new ones.
/// Throws std::system_error when it fails; the old file is then whole.
void writeAtomically(const std::filesystem::path& target, std::string_view bytes);

/// Moves a damaged file to a name beside it ("x.damaged", "x.damaged2", ...) that is not yet
/// taken, and returns that name; nothing when the file could not be moved.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& damaged);

/// Whether a name that came from data stays below the folder that it is appended to.
bool staysInsideFolder(std::string_view relativeName);

}  // namespace ombrila
