#pragma once

#include <string>
#include <vector>

#include "tests/support/test_engine.h"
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

    /// Rewrites the save as if all earlier levels of the word language were won, starts the game
    /// again, and goes into that level. Coins and free letters stay, though a daily reward may add some.
    void skipTo(int level);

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
