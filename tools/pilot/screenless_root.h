/*
 * Lets the game's controller run without anything to draw on. Calls that a caller may want to
 * check are noted in public fields, and the other overrides do nothing. A message does not close
 * by itself: whoever runs the game calls closeMessage to let it go on.
 */
#pragma once

#include <string>
#include <vector>

#include "game/model/game_root.h"

namespace ombrila {

/// The controller with a notebook in place of the screens.
class ScreenlessRoot final : public GameRoot {
public:
    std::vector<std::string> messages;
    // Holds the callback of the latest message alone, so a second message replaces that of the
    // first.
    Action closeMessage;
    std::vector<std::string> tutorialSteps;
    int shopVisits = 0;
    int sessionsStarted = 0;

    void showMessage(const std::string& text, Action onClosed) override {
        messages.push_back(text);
        closeMessage = std::move(onClosed);
    }
    void offerCoins(CoinCounter*) override { ++shopVisits; }
    void trackTutorial(const std::string& step) override { tutorialSteps.push_back(step); }
    void justStartGame(bool, int) override { ++sessionsStarted; }
    using GameRoot::loadConfig;

private:
    void updateProgress() override {}
    void showCoinsSpent(CoinCounter&, std::int64_t) override {}
    void showRewardReveal() override {}
    void fetchMissingBackgrounds() override {}
    void prepareMainUI() override {}
    void showNoInternetDialog() override {}
    // The answer function is dropped without a call, so a question asked this way gets neither yes
    // nor no.
    void showYesNoDialog(const std::string&, const std::string&, std::function<void(bool)>) override {}
    void showDialog(const KPXDialogConfig&) override {}
    void onForceInternetConnection() override {}
    void onForceNeedGameUpdate(const std::string&) override {}
};

}  // namespace ombrila
