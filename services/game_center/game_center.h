#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/draw/picture.h"
#include "framework/core/singleton.h"
#include "services/game_center/game_center_item.h"

namespace ombrila {

/// The module behind `KPXGameCenter`. It reports a sign-in on the main thread, and scores on any.
class KPXGameCenterBase {
public:
    virtual ~KPXGameCenterBase() = default;

    virtual void signIn(std::function<void(bool)> onResult, const GameCenterItems& items) = 0;
    virtual void signOut(Action onDone) = 0;
    virtual std::string getUsername() const = 0;
    virtual bool isPlayerConnected() const = 0;
    virtual void loadPlayerImage(std::function<void(const Picture&)> onImage) = 0;
    virtual void showAchievements() = 0;
    virtual void unlockAchievementsFor(const KPXGameCenterItem& item) = 0;
    virtual void showLeaderboards() = 0;
    virtual void showLeaderboardsWithID(const KPXGameCenterItem& item) = 0;
    virtual void getLeaderboardScoreFor(const KPXGameCenterItem& item,
                                        std::function<void(std::int64_t)> onScore) = 0;
    virtual void submitScoreFor(const KPXGameCenterItem& item, std::int64_t score,
                                std::function<void(bool)> onResult) = 0;
};

/// Sign-in, leaderboards and achievements. What is asked for while signed out, or by an unknown
/// key, is logged and dropped without a callback. Main thread only; any callback may be empty.
class KPXGameCenter : public KPXSingletonBase<KPXGameCenter> {
public:
    /// The preference that, above 0, tells that a sign-in failed or was refused.
    static constexpr const char* SETTINGS_DONT_ASK_SIGN_AGAIN = "settings_dontAskSignInAgain";

    void signIn(Action finished);
    /// Calls back twice: at once, and when the player is signed out.
    void signOut(const Action& finished);
    bool isPlayerConnected() const { return baseModule && baseModule->isPlayerConnected(); }
    std::string getUsername() const { return isPlayerConnected() ? baseModule->getUsername() : ""; }
    void loadPlayerImage(std::function<void(const Picture&)> onImage);

    void showLeaderboards();
    void showLeaderboardsWithID(const std::string& key);
    void getLeaderboardScoreFor(const std::string& key, std::function<void(std::int64_t)> onScore);
    void submitScoreFor(const std::string& key, std::int64_t score, std::function<void(bool)> onResult);
    void showAchievements();
    void unlockAchievementsFor(const std::string& key);

    bool checkInitAndExisting(const std::string& key, const std::string& message) const;

protected:
    /// Fills `gameCenterItems`.
    virtual void onAddAllAchievementsAndLeaderboards() = 0;
    virtual void onConnected() {}
    virtual void onDisconnected() {}

    GameCenterItems gameCenterItems;
    std::unique_ptr<KPXGameCenterBase> baseModule;

private:
    void noteSignIn(bool succeeded);
    /// Runs `work` in the next frame, if the player is signed in and the key is known.
    void withItem(const std::string& key, const std::string& operation,
                  std::function<void(const KPXGameCenterItem&)> work);

    Picture loadedPlayerImage;
    bool isLoadingImage = false;
};

}  // namespace ombrila
