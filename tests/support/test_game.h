#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "framework/core/dialog_config.h"
#include "framework/core/game_settings.h"
#include "framework/core/kpx.h"
#include "framework/core/log/console.h"
#include "framework/core/save/savable_game_config.h"
#include "tests/support/test_engine.h"

namespace ombrila {

/// Takes the console's lines for as long as it lives, which also keeps a test's output quiet.
class ConsoleRecorder final : KPXLogHandler {
public:
    ConsoleRecorder() { console::setHandler(this); }
    ~ConsoleRecorder() override { console::setHandler(nullptr); }

    /// How many lines hold the text.
    int count(std::string_view text) const;
    bool has(std::string_view text) const { return count(text) > 0; }
    /// The lines of exceptions and of failed file operations.
    std::vector<std::string> failures() const;

private:
    struct Line {
        LogType type;
        std::string text;
    };

    void LogFormat(LogType type, std::string_view text) override;
    void LogException(const std::exception& error) override { LogFormat(LogType::Exception, error.what()); }

    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

/// A saved state of the framework's fields alone.
class TestConfig : public KPXSavableGameConfig {
public:
    std::string getSaveName() const override { return "player"; }
    Json getJSON() const override;
    bool fromJSON(const Json& jsonData) override { return setKPXSavableGameConfig_JSON(jsonData); }
};

/// The smallest game on the root: it shows nothing, and notes which hooks were called.
class TestRoot : public KPX {
public:
    /// Such as "no internet", "update LINK", "fresh session", "first screen", "inactive", "quit".
    std::vector<std::string> events;
    bool waitsForRemoteSettings = false;
    /// True leaves each session unstarted until the test calls `finishSession`.
    bool holdsSessions = false;
    Action finishSession;
    std::vector<KPXDialogConfig> dialogs;
    /// Answers the last yes-or-no question.
    std::function<void(bool)> answer;
    bool hasAds = true;

    void showNoInternetDialog() override { events.emplace_back("no-internet dialog"); }
    void showYesNoDialog(const std::string& title, const std::string& message,
                         std::function<void(bool)> completition) override;
    void showDialog(const KPXDialogConfig& dialogConfig) override { dialogs.push_back(dialogConfig); }
    bool areAdsAvailable() override { return hasAds; }

protected:
    std::shared_ptr<KPXSavableGameConfig> createNewGameConfig() override;
    void addAvailableFonts(KPXFontMgr& /*fontManager*/) override {}
    void addAvailableLangauges() override {}
    bool addAvailableData(KPXData& /*data*/) override { return waitsForRemoteSettings; }

    void onForceInternetConnection() override { events.emplace_back("no internet"); }
    void onForceNeedGameUpdate(const std::string& link) override { events.push_back("update " + link); }
    void onStartedNewSession(bool isFreshStart, int sceneId, Action delegateFinish) override;
    void justStartGame(bool isFreshStart, int sceneId) override;
    void onGameIsInactive(int /*sceneId*/) override { events.emplace_back("inactive"); }
    bool onGameIsActive(int sceneId) override;
    void onQuit() override;
};

/// Makes the root's node in the running engine, has `assemble` fill it, and wakes it.
void wakeRoot(const std::function<void(Node& rootNode)>& assemble);

/// An engine with a game's root in it. Derive from `TestRoot` to change a hook:
///     TestGame game;                   // awake, with its state loaded; no start step has run
///     TestGame game{{}, [](Node& node) { node.add<MyRoot>(); node.add<MyManager>(); }};
///     ASSERT_TRUE(game.start());       // up to the first screen
class TestGame {
public:
    /// Fills the root's node before it wakes. The root comes first, so that it wakes first.
    using Assemble = std::function<void(Node& rootNode)>;

    explicit TestGame(const TestEngineOptions& options = {}, Assemble assemble = {});

    TestRoot& root() { return dynamic_cast<TestRoot&>(*KPX::instance()); }

    /// Runs until just after the first screen was asked for, and returns whether it was. With no
    /// cloud component in the scene, it gives the go-ahead in that one's place.
    [[nodiscard]] bool start();
    /// Quits, and wakes a new root on the same clock and save folder.
    void restart();

    ConsoleRecorder console;
    TestEngine run;

private:
    void wake();

    Assemble assemble_;
};

}  // namespace ombrila
