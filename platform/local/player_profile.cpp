#include "platform/local/player_profile.h"

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "framework/core/log/attempt.h"

namespace ombrila {

PlayerProfile PlayerProfile::load(const std::filesystem::path& file) {
    PlayerProfile profile;
    const auto text = readFile(file);
    if (!text) return profile;
    const bool isWhole = attempt("The player's profile is damaged", [&] {
        const auto kept = nlohmann::json::parse(*text);
        profile = {kept.at("scores"), kept.at("achievements")};
    });
    if (!isWhole) setAside(file);
    return profile;
}

void PlayerProfile::save(const std::filesystem::path& file) const {
    writeAtomically(file, nlohmann::json{{"scores", scores}, {"achievements", achievements}}.dump(2));
}

}  // namespace ombrila
