#pragma once

#include <filesystem>
#include <optional>

namespace ombrila {

/// For how many seconds a WAV file plays, read from its header; nothing when it is no such file.
std::optional<float> waveLength(const std::filesystem::path& file);

}  // namespace ombrila
