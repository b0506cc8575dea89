#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/test_engine.h"
#include "tools/pilot/head_start.h"
#include "tools/pilot/pilot.h"

namespace ombrila {

class GameConfig;
class Node;

/// Names of panels, back to front.
using Panels = std::vector<std::string>;

/// What a `TestPlayer` needs to be there before its pilot starts.
struct TestPlayerGround {
    explicit TestPlayerGround(const TestEngineOptions& options);

    TempFolder ownSaveFolder;
    TestDevice device;
    Flight flight;
};

/// The whole game under the pilot. An exception line in the game's log fails the test.
///     TestPlayer player{{.screen = Screen::tablet()}};
///     player.skipTo(20);
///     player.tap("btnShop");
class TestPlayer : public TestPlayerGround, public Pilot {
public:
    explicit TestPlayer(const TestEngineOptions& options = {});
    ~TestPlayer();

    void skipTo(int level) { giveHeadStart(*this, level); }

    /// Waits until just these panels are up, and their animations are over.
    void settleOn(const Panels& expected);
    /// Taps the button, and settles on what it leads to.
    void open(const std::string& button, const Panels& expected);
    /// These two tap where the node is right now, whatever lies in front of it or is still moving.
    static void tapAtOnce(const Node& node);
    static void tapAtOnce(const char* panel, const char* name);

    /// Until the next one has loaded, if any will.
    void waitForVideo();
    /// These two close the video that is starting.
    void watchVideo() { closeVideoAfter(6s); }
    void skipVideo() { closeVideoAfter(1s); }

    static Panels panels();
    static bool sees(const std::string& panel);
    /// Whether a node of that name is on the screen.
    static bool isShown(const std::string& node);
    /// Whether a text on the screen holds these words.
    static bool reads(const std::string& words);
    /// The texts on the screen that do not fit their place.
    static std::vector<std::string> cutTexts();
    /// The player's state as a crash would leave it.
    static std::shared_ptr<GameConfig> saved();

    /// Raise it in a test that damages something on purpose.
    int allowedExceptions = 0;

private:
    void closeVideoAfter(Duration time);
};

}  // namespace ombrila
