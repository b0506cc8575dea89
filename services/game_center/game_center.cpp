/*
 * Stands between the game and the platform module for sign-in, leaderboards and achievements. The
 * outcome of a sign-in is stored as a preference and in a shared flag; a success that follows a
 * disconnected state also loads the player's image and tells the subclass. Requests for one item
 * pass through a common check and run in the next frame.
 */
#include "services/game_center/game_center.h"

#include "framework/core/game_settings.h"
#include "framework/core/kpx.h"
#include "services/main_thread.h"

namespace ombrila {
namespace {

constexpr int kRefused = 100;
constexpr int kNotRefused = -1;

/// The callback, or for an empty one a callback that does nothing.
template <class... Arguments>
std::function<void(Arguments...)> orNothing(std::function<void(Arguments...)> callback) {
    if (callback) return callback;
    return [](Arguments...) {};
}

}  // namespace

void KPXGameCenter::signIn(Action finished) {
    finished = orNothing(std::move(finished));
    // A missing preference reads as -1 and lets the sign-in go on. After a failure the stored 100
    // ends later calls here, before the module is reached.
    if (KPX::settingsGet(SETTINGS_DONT_ASK_SIGN_AGAIN, kNotRefused) > 0) {
        KPX::i("User doesn't want to connect with game services - skip it");
        return finished();
    }
    if (!KPXGameSettings::isInternet) {
        KPX::instance()->showNoInternetDialog();
        return finished();
    }

    onAddAllAchievementsAndLeaderboards();
    if (gameCenterItems.empty()) KPX::e("Need to add all game center items!! -> gameCenterItems");
    auto onResult = [this, finished](bool succeeded) {
        // Clears the mark of an unfinished image load, so that the load started after this sign-in
        // is not skipped.
        isLoadingImage = false;
        finished();
        noteSignIn(succeeded);
    };
    baseModule->signIn(whileAlive(*this, onResult), gameCenterItems);
}

void KPXGameCenter::noteSignIn(bool succeeded) {
    KPX::settingsSave(SETTINGS_DONT_ASK_SIGN_AGAIN, succeeded ? kNotRefused : kRefused);
    // The exchange yields the former state, so a repeated success while connected does not load
    // the image or announce the connection again.
    const bool wasConnected = KPXGameSettings::wasConnectedToServices.exchange(succeeded);
    if (!succeeded || wasConnected) return;
    KPX::runOnMain(whileAlive(*this, [this] {
        loadPlayerImage({});
        onConnected();
    }));
}

void KPXGameCenter::signOut(const Action& finished) {
    const Action report = orNothing(finished);
    report();
    baseModule->signOut(whileAlive(*this, [this, report] {
        // Cleared so that the next successful sign-in counts as a new connection.
        KPXGameSettings::wasConnectedToServices = false;
        onDisconnected();
        report();
    }));
}

// Answers with the kept image when there is one, and otherwise asks the module. A call made while
// a load is still running returns without calling `onImage`.
void KPXGameCenter::loadPlayerImage(std::function<void(const Picture&)> onImage) {
    onImage = orNothing(std::move(onImage));
    if (!isPlayerConnected()) {
        KPX::i("Player is not connected to game services");
        onImage({});
    } else if (loadedPlayerImage) {
        isLoadingImage = false;
        onImage(loadedPlayerImage);
    } else if (!std::exchange(isLoadingImage, true)) {
        baseModule->loadPlayerImage(whileAlive(*this, [this, onImage](const Picture& image) {
            loadedPlayerImage = image;
            onImage(image);
            isLoadingImage = false;
        }));
    }
}

void KPXGameCenter::showLeaderboards() {
    if (isPlayerConnected()) baseModule->showLeaderboards();
}

void KPXGameCenter::showAchievements() {
    if (isPlayerConnected()) baseModule->showAchievements();
}

void KPXGameCenter::showLeaderboardsWithID(const std::string& key) {
    withItem(key, "showLeaderboardsWithID",
             [this](const KPXGameCenterItem& item) { baseModule->showLeaderboardsWithID(item); });
}

void KPXGameCenter::getLeaderboardScoreFor(const std::string& key,
                                           std::function<void(std::int64_t)> onScore) {
    withItem(key, "getLeaderboardScoreFor", [this, report = orNothing(std::move(onScore))](const auto& item) {
        baseModule->getLeaderboardScoreFor(item, onMainThread(*this, report));
    });
}

void KPXGameCenter::submitScoreFor(const std::string& key, std::int64_t score,
                                   std::function<void(bool)> onResult) {
    withItem(key, "submitScoreFor", [this, score, report = orNothing(std::move(onResult))](const auto& item) {
        // A score of 0 or less is dropped here without an answer: 1 is sent, 0 is not.
        if (score > 0) baseModule->submitScoreFor(item, score, onMainThread(*this, report));
    });
}

void KPXGameCenter::unlockAchievementsFor(const std::string& key) {
    withItem(key, "unlockAchievementsFor",
             [this](const KPXGameCenterItem& item) { baseModule->unlockAchievementsFor(item); });
}

void KPXGameCenter::withItem(const std::string& key, const std::string& operation,
                             std::function<void(const KPXGameCenterItem&)> work) {
    // The empty key passes the check, but names no item.
    if (!checkInitAndExisting(key, operation) || !gameCenterItems.contains(key)) return;
    // The wrapper is called at once but only queues the work, with a copy of the item, so a change
    // to the table before the next frame does no harm to it.
    onMainThread(*this, std::move(work))(gameCenterItems.at(key));
}

// With an empty key this tests the connection alone. The connection comes first, so a call made
// while signed out logs that reason and not a missing key.
bool KPXGameCenter::checkInitAndExisting(const std::string& key, const std::string& message) const {
    if (!isPlayerConnected()) {
        KPX::e("Game service is not connected! " + message);
    } else if (key.empty() || gameCenterItems.contains(key)) {
        return true;
    } else if (gameCenterItems.empty()) {
        KPX::e("gameCenterItems is empty! " + message);
    } else {
        KPX::e("gameCenterItems ski doesn't exist!!! " + key + " " + message);
    }
    return false;
}

}  // namespace ombrila
