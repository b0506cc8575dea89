#pragma once

#include "game/model/game_root.h"

namespace ombrila {

class FactorySound;
class GCAnalytics;

/// The game controller: the root component of Ombrila, and the entry to its game-wide state (see
/// `GameRoot`). The members below are defined beside what they need: `analytics` in services/game,
/// and the rest in game/screens.
class GC : public GameRoot {
public:
    static constexpr const char* localize_global_update_your_game = "global_update_your_game";
    static constexpr const char* localize_global_no_internet_connection = "global_no_internet_connection";

    static GC* get() { return static_cast<GC*>(KPX::instance()); }
    static GC* instance() { return get(); }
    static GCAnalytics* analytics();
    static FactorySound& FS();

    /// Shows coins that the caller has added flying from `startObj` (or the centre of the screen) to
    /// the counter, and holds input meanwhile. Without coins or a counter it ends at once.
    static void playCoinEffect(CoinCounter* coinCounter, std::int64_t toAdd, Node* startObj,
                               Action endDelegate, bool canShowXCoins);
    /// The main menu's while that is up, else the level's.
    static CoinCounter* getActiveCounter();

    static void initHapticFeedback() {}
    static void playHapticFeedback() {}
    static void downloadFilesFor(const Action& /*endDel*/) {}
    static void savedDownloadedValues(bool /*success*/) {}

    // What the framework asks of the screens.

    void onClickBackButton(KPXGuiPanelInterface* activePanel) override;
    void showNoInternetDialog() override;
    void showYesNoDialog(const std::string& title, const std::string& message,
                         std::function<void(bool)> completition) override;
    void showDialog(const KPXDialogConfig& dialogConfig) override;

    // What the rules ask of them.

    void updateProgress() override;
    void showMessage(const std::string& text, Action onClosed) override;
    void offerCoins(CoinCounter* counter) override;
    void showCoinsSpent(CoinCounter& counter, std::int64_t amount) override;
    void showRewardReveal() override;
    void fetchMissingBackgrounds() override;
    void trackTutorial(const std::string& step) override;

protected:
    void prepareMainUI() override;
    void onForceInternetConnection() override;
    void onForceNeedGameUpdate(const std::string& linkToStore) override;
    void justStartGame(bool isFreshStart, int sceneId) override;
    void onGameIsInactive(int sceneId) override;
    bool onGameIsActive(int sceneId) override;
    void onSavingFails() override;
    void onUpdate() override;

private:
    /// The player has yet to read that progress cannot be saved.
    bool isSavingNoticeUnread = false;
};

}  // namespace ombrila
