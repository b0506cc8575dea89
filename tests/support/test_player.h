#pragma once

#include <string>
#include <vector>

#include "tests/support/test_engine.h"
#include "tools/pilot/head_start.h"
#include "tools/pilot/pilot.h"

namespace ombrila {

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

    /// The names of the panels that are up, back to front.
    static std::vector<std::string> panels();
    static bool sees(const std::string& panel);
    /// Whether a text on the screen holds these words.
    static bool reads(const std::string& words);
    /// The texts on the screen that do not fit their place.
    static std::vector<std::string> cutTexts();

    /// Raise it in a test that damages something on purpose.
    int allowedExceptions = 0;
};

}  // namespace ombrila
