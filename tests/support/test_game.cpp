/*
 * Hosts a small game in the test engine and records what it does. `TestGame` wakes a root node in
 * the engine's scene, and `TestRoot` notes the hooks that the framework calls on it, keeping
 * callbacks for the test to call later. The console recorder collects log lines under a mutex, as
 * its readers and writers may be on different threads.
 */
#include "tests/support/test_game.h"

#include <algorithm>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/errors.h"
#include "framework/core/interface_root.h"
#include "framework/core/utils/strings.h"

namespace ombrila {

int ConsoleRecorder::count(std::string_view text) const {
    const std::lock_guard lock{mutex_};
    return static_cast<int>(std::ranges::count_if(
        lines_, [text](const Line& line) { return strings::contains(line.text, text); }));
}

// Returns copies, so the result stays valid while further lines arrive.
std::vector<std::string> ConsoleRecorder::failures() const {
    const std::lock_guard lock{mutex_};
    std::vector<std::string> texts;
    for (const Line& line : lines_) {
        if (line.type == LogType::Error || line.type == LogType::Exception) texts.push_back(line.text);
    }
    return texts;
}

void ConsoleRecorder::LogFormat(LogType type, std::string_view text) {
    const std::lock_guard lock{mutex_};
    lines_.push_back({type, std::string(text)});
}

Json TestConfig::getJSON() const {
    Json dict = Json::object();
    getKPXSavableGameConfig_JSON(dict);
    return dict;
}

void TestRoot::showYesNoDialog(const std::string& /*title*/, const std::string& /*message*/,
                               std::function<void(bool)> completition) {
    events.emplace_back("question");
    // Nothing is answered here: the game gets its reply when the test calls `answer`, and a second
    // question replaces the first one's callback.
    answer = std::move(completition);
}

std::shared_ptr<KPXSavableGameConfig> TestRoot::createNewGameConfig() {
    return std::make_shared<TestConfig>();
}

void TestRoot::onStartedNewSession(bool isFreshStart, int /*sceneId*/, Action delegateFinish) {
    events.emplace_back(isFreshStart ? "fresh session" : "later session");
    // Stored before the check, so a test that holds sessions finds it ready to call. Otherwise it
    // is called at once, inside the hook.
    finishSession = std::move(delegateFinish);
    if (!holdsSessions) finishSession();
}

void TestRoot::justStartGame(bool isFreshStart, int /*sceneId*/) {
    events.emplace_back(isFreshStart ? "first screen" : "menu");
}

bool TestRoot::onGameIsActive(int /*sceneId*/) {
    events.emplace_back("active");
    return true;
}

void TestRoot::onQuit() {
    events.emplace_back("quit");
    saveGame();
}

TestGame::TestGame(const TestEngineOptions& options, Assemble assemble)
    : run(options), assemble_(std::move(assemble)) {
    wake();
}

bool TestGame::start() {
    constexpr auto kUntilFirstScreen = 50ms;
    // Without a cloud component nothing else here gives the go-ahead, and the wait below would run
    // to its limit of 10 s.
    if (!KPX::cloud()) KPX::instance()->goGame();
    if (!run.runUntil([] { return KPXGameSettings::isGameStarted.load(); })) return false;
    // The flag can be set before the first screen is asked for; 50 ms are five more frames.
    run.runFor(kUntilFirstScreen);
    return true;
}

void TestGame::restart() {
    // The new engine's scene is empty, so the root has to be built again with the same
    // `assemble_`.
    run.restart();
    wake();
}

void TestGame::wake() {
    wakeRoot(assemble_ ? assemble_ : [](Node& rootNode) { rootNode.add<TestRoot>(); });
}

void wakeRoot(const std::function<void(Node& rootNode)>& assemble) {
    engine().scene().panelLayer().add<VelqoRoot>();
    // Stays inactive while it is filled, so that its components wake together at `setActive` and
    // can find each other, whatever the order in which they were added.
    Node& rootNode = engine().scene().objects().addChild("Root", /*isActive=*/false);
    assemble(rootNode);
    rootNode.setActive(true);
    // The root has sent the engine's errors to the log, where no test would notice them.
    setErrorHandler([](std::string_view what) { ADD_FAILURE() << what; });
}

}  // namespace ombrila
