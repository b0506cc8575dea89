#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace ombrila {

/// The best scores and the achievements of the player on this machine, by their store ids.
struct PlayerProfile {
    std::map<std::string, std::int64_t> scores;
    std::set<std::string> achievements;

    /// A missing file gives an empty profile. So does a damaged one, which is set aside.
    static PlayerProfile load(const std::filesystem::path& file);
    /// Throws when it cannot be written.
    void save(const std::filesystem::path& file) const;
};

}  // namespace ombrila
