#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/test_game.h"
#include "tests/support/test_server.h"

namespace ombrila {

/// The smallest game with all the real services, whose back end is a test's server.
class ServicesGame : public TestGame {
public:
    explicit ServicesGame(TestServer& server, TestEngineOptions options = {});

    /// Like `start`, but accepts the privacy notice and allows tracking when asked.
    [[nodiscard]] bool startAgreeing();

    /// The node of that name, if it is on the screen.
    Node* shown(const std::string& name);
    /// Waits for the node and for its entry to end, and taps it. Returns whether it came.
    [[nodiscard]] bool tapWhenShown(const std::string& name);

    static std::filesystem::path savedFile(const std::string& name);
    /// The names of the analytics events so far.
    static std::vector<std::string> events();
};

/// A server whose configuration is `config`.
struct CloudServer : TestServer {
    explicit CloudServer(const std::string& config = "{}") { serve("/config.json", {config}); }
};

/// The bytes of a small picture file.
std::string pictureBytes();

}  // namespace ombrila
