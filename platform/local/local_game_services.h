#pragma once

#include <filesystem>
#include <vector>

#include "platform/local/player_profile.h"
#include "services/game_center/game_services.h"

namespace ombrila {

/// Game services for one player on one machine: signing in opens a profile in a file, and the
/// leaderboards and the achievements are plain lists of what is in it.
class LocalGameServices final : public GameServices {
public:
    static constexpr const char* kFileName = "game_services.json";

    /// What a store would have on record.
    struct Entry {
        std::string id;
        std::string titleKey;
    };

    LocalGameServices(std::filesystem::path file, std::vector<Entry> leaderboards)
        : file_(std::move(file)), leaderboards_(std::move(leaderboards)) {}

    void logIn(std::function<void(bool)> done) override;
    void logOut() override;
    bool isLoggedIn() const override { return isLoggedIn_; }
    std::optional<LocalUser> localUser() const override;

    void showLeaderboards() override { showScoresOf(leaderboards_); }
    void showLeaderboard(const std::string& id) override;
    void getPlayerScore(const std::string& id, std::function<void(std::int64_t)> done) override;
    /// Keeps the best.
    void submitScore(const std::string& id, std::int64_t score, Completion done) override;

    void showAchievements() override;
    void submitAchievement(const std::string& id, Completion done) override;

private:
    std::int64_t scoreOf(const std::string& id) const;
    void showScoresOf(const std::vector<Entry>& leaderboards) const;
    /// The profile changes only if the file does.
    void replaceProfile(PlayerProfile changed, const Completion& done);

    std::filesystem::path file_;
    std::vector<Entry> leaderboards_;
    PlayerProfile profile_;
    bool isLoggedIn_ = false;
};

}  // namespace ombrila
