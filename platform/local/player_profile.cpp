/*
 * Keeps the profile as one JSON object with two keys, both of which must be there and convert for
 * a load to succeed.
 */
#include "platform/local/player_profile.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "framework/core/log/attempt.h"

namespace ombrila {
namespace {

/// Scores and achievements, a few kilobytes.
constexpr std::size_t kLargestProfile = std::size_t{1} << 20U;

}  // namespace

PlayerProfile PlayerProfile::load(const std::filesystem::path& file) {
    PlayerProfile profile;
    std::error_code missing;
    // The link itself is examined, not its target, so a dangling link counts as present and is set
    // aside as damaged.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, missing))) return profile;
    const bool isWhole = attempt("The player's profile is damaged", [&] {
        const auto text = readFile(file, kLargestProfile);
        if (!text) throw std::runtime_error("It cannot be read, is no regular file, or is too large");
        const auto kept = nlohmann::json::parse(*text);
        // Both parts are converted before the assignment, so a failure in the second cannot leave
        // a half-filled profile.
        profile = {kept.at("scores"), kept.at("achievements")};
    });
    if (!isWhole) setAside(file);
    return profile;
}

void PlayerProfile::save(const std::filesystem::path& file) const {
    writeAtomically(file, nlohmann::json{{"scores", scores}, {"achievements", achievements}}.dump(2));
}

}  // namespace ombrila
