/*
 * Passes sign-in, scores and achievements on to the platform's services, translating the game's
 * items into store ids on the way. Signing in fills the two id tables that the other calls look
 * in.
 */
#include "services/game/game_center_module.h"

#include "framework/core/kpx.h"

namespace ombrila {

void ServicesGameCenterBase::signIn(std::function<void(bool)> onResult, const GameCenterItems& /*items*/) {
    // Filled before the login starts, so the ids are there by the time its result arrives.
    leaderboardNames = GenLeaderboard::listOfSkiToLeaderboardNames();
    achievementNames = GenAchievement::listOfSkiToAchievementNames();
    services_->logIn([onResult = std::move(onResult)](bool succeeded) {
        // The result is handed to the main thread, where onResult can touch the game's state.
        KPX::runOnMain([onResult, succeeded] { onResult(succeeded); });
    });
}

void ServicesGameCenterBase::loadPlayerImage(std::function<void(const Picture&)> onImage) {
    const auto user = services_->localUser();
    if (user && user->picture) onImage(user->picture);
}

void ServicesGameCenterBase::unlockAchievementsFor(const KPXGameCenterItem& item) {
    services_->submitAchievement(storeIdOf(item), [](bool succeeded, const std::string& error) {
        if (!succeeded) KPX::e("Error while unlocking achievement " + error);
    });
}

void ServicesGameCenterBase::showLeaderboardsWithID(const KPXGameCenterItem& item) {
    services_->showLeaderboard(storeIdOf(item));
}

void ServicesGameCenterBase::getLeaderboardScoreFor(const KPXGameCenterItem& item,
                                                    std::function<void(std::int64_t)> onScore) {
    services_->getPlayerScore(storeIdOf(item), std::move(onScore));
}

void ServicesGameCenterBase::submitScoreFor(const KPXGameCenterItem& item, std::int64_t score,
                                            std::function<void(bool)> onResult) {
    auto done = [onResult = std::move(onResult)](bool succeeded, const std::string& error) {
        // A failure is logged and still reported, so the caller gets an answer either way.
        if (!succeeded) KPX::e("Error while sending new score " + error);
        onResult(succeeded);
    };
    services_->submitScore(storeIdOf(item), score, std::move(done));
}

const std::string& ServicesGameCenterBase::storeIdOf(const KPXGameCenterItem& item) const {
    const StoreIds& ids = item.isAchievement ? achievementNames : leaderboardNames;
    const auto found = ids.find(item.ID());
    // An item without an entry, which is every item before the first signIn, falls back to its own
    // SKI. The reference points into the table or into the item, so use it before either changes.
    return found != ids.end() ? found->second : item.SKI();
}

}  // namespace ombrila
