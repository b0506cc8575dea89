/*
 * Keeps one player's scores and achievements in memory and in a file. Signing in loads the
 * profile, and each submission changes a copy that replaces it only after it has been saved.
 * Callbacks run before the method returns. The lists are drawn from memory, so after signing out
 * they are empty.
 */
#include "platform/local/local_game_services.h"

#include <algorithm>

#include "framework/ui/text/localization.h"
#include "platform/local/game_services_screen.h"

namespace ombrila {

void LocalGameServices::logIn(std::function<void(bool)> done) {
    profile_ = PlayerProfile::load(file_);
    isLoggedIn_ = true;
    done(true);
}

// Clears memory only; the file stays, and the next sign-in reads it again.
void LocalGameServices::logOut() {
    profile_ = {};
    isLoggedIn_ = false;
}

std::optional<LocalUser> LocalGameServices::localUser() const {
    if (!isLoggedIn_) return std::nullopt;
    return LocalUser{.name = KPXLoc::Get("gameservices_player")};
}

// An unknown id counts as 0, which the list below treats as having no score.
std::int64_t LocalGameServices::scoreOf(const std::string& id) const {
    return profile_.scores.contains(id) ? profile_.scores.at(id) : 0;
}

void LocalGameServices::getPlayerScore(const std::string& id, std::function<void(std::int64_t)> done) {
    done(scoreOf(id));
}

void LocalGameServices::submitScore(const std::string& id, std::int64_t score, Completion done) {
    PlayerProfile changed = profile_;
    // With 120 on record, 90 leaves 120, and the file is still written and success reported. A
    // negative first score is stored as 0.
    changed.scores[id] = std::max(score, scoreOf(id));
    replaceProfile(std::move(changed), done);
}

void LocalGameServices::submitAchievement(const std::string& id, Completion done) {
    PlayerProfile changed = profile_;
    // A repeated id leaves the set as it is, but the save and the callback still happen.
    changed.achievements.insert(id);
    replaceProfile(std::move(changed), done);
}

void LocalGameServices::replaceProfile(PlayerProfile changed, const Completion& done) {
    // Stands before the save, because without a sign-in the profile is empty and saving it would
    // overwrite the player's file.
    if (!isLoggedIn_) return done(false, "NotLoggedIn");
    try {
        changed.save(file_);
    } catch (const std::exception& error) {
        return done(false, error.what());
    }
    // Reached only after a successful save. The callback comes last and outside the try block, so
    // an exception from it is not mistaken for a failed save, and it already sees the new profile.
    profile_ = std::move(changed);
    done(true, "");
}

void LocalGameServices::showLeaderboard(const std::string& id) {
    std::vector<Entry> named = leaderboards_;
    // An id that is not registered leaves an empty list, and the screen then shows its text for no
    // score.
    std::erase_if(named, [&](const Entry& entry) { return entry.id != id; });
    showScoresOf(named);
}

void LocalGameServices::showScoresOf(const std::vector<Entry>& leaderboards) const {
    std::vector<GameServicesRow> rows;
    for (const Entry& entry : leaderboards) {
        const std::int64_t score = scoreOf(entry.id);
        if (score > 0) rows.push_back({"star", KPXLoc::Get(entry.titleKey), std::to_string(score)});
    }
    showGameServicesScreen("settingsui_game_center", rows, "gameservices_no_score");
}

void LocalGameServices::showAchievements() {
    std::vector<GameServicesRow> rows;
    // Only ids are stored, so the id itself serves as the title.
    for (const std::string& id : profile_.achievements) rows.push_back({"check", id, ""});
    showGameServicesScreen("gameservices_achievements", rows, "gameservices_nothing_yet");
}

}  // namespace ombrila
