/*
 * Adapts the services object to the interface that the game centre calls, with the simple calls
 * forwarded here in place. It owns that object, and keeps the store id tables that sign-in builds.
 */
#pragma once

#include <memory>

#include "services/game/game_center_tables.h"
#include "services/game_center/game_center.h"
#include "services/game_center/game_services.h"

namespace ombrila {

/// Binds the game's leaderboards and achievements to the platform's game services.
class ServicesGameCenterBase final : public KPXGameCenterBase {
public:
    // Takes over the services, which must not be null because the methods use them unchecked.
    explicit ServicesGameCenterBase(std::unique_ptr<GameServices> services)
        : services_(std::move(services)) {}

    void signIn(std::function<void(bool)> onResult, const GameCenterItems& items) override;
    // onDone runs before this returns and must be callable.
    void signOut(Action onDone) override {
        services_->logOut();
        onDone();
    }
    // Without a local user this gives the name of a default LocalUser. It returns a copy because
    // that user is a temporary.
    std::string getUsername() const override { return services_->localUser().value_or(LocalUser{}).name; }
    bool isPlayerConnected() const override { return services_->isLoggedIn(); }
    /// Does not call back for a player without a picture.
    void loadPlayerImage(std::function<void(const Picture&)> onImage) override;
    void showAchievements() override { services_->showAchievements(); }
    void unlockAchievementsFor(const KPXGameCenterItem& item) override;
    void showLeaderboards() override { services_->showLeaderboards(); }
    void showLeaderboardsWithID(const KPXGameCenterItem& item) override;
    void getLeaderboardScoreFor(const KPXGameCenterItem& item,
                                std::function<void(std::int64_t)> onScore) override;
    void submitScoreFor(const KPXGameCenterItem& item, std::int64_t score,
                        std::function<void(bool)> onResult) override;

private:
    const std::string& storeIdOf(const KPXGameCenterItem& item) const;

    std::unique_ptr<GameServices> services_;
    // Both tables are empty until signIn and are replaced by each further one.
    StoreIds leaderboardNames;
    StoreIds achievementNames;
};

}  // namespace ombrila
