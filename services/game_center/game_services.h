#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/draw/picture.h"

namespace ombrila {

struct LocalUser {
    std::string name;
    /// 128 pixels square; empty when the player has none.
    Picture picture;
};

/// The platform's sign-in, leaderboards and achievements, named by their store ids. It is called
/// on the main thread and may answer on any.
class GameServices {
public:
    /// `error` names what went wrong.
    using Completion = std::function<void(bool succeeded, const std::string& error)>;

    virtual ~GameServices() = default;

    virtual void logIn(std::function<void(bool succeeded)> done) = 0;
    virtual void logOut() = 0;
    virtual bool isLoggedIn() const = 0;
    virtual std::optional<LocalUser> localUser() const = 0;

    virtual void showLeaderboards() = 0;
    virtual void showLeaderboard(const std::string& id) = 0;
    virtual void getPlayerScore(const std::string& id, std::function<void(std::int64_t)> done) = 0;
    virtual void submitScore(const std::string& id, std::int64_t score, Completion done) = 0;

    virtual void showAchievements() = 0;
    virtual void submitAchievement(const std::string& id, Completion done) = 0;
};

}  // namespace ombrila
