/*
 * Drives the whole game through a pilot and checks what is on the screen. The ground part sets up
 * the folder, device and flight, which the pilot then takes. Actions wait in game time, while the
 * queries read the current screen through `sight` without running a frame. The destructor gives a
 * last verdict on the exceptions logged during the run.
 */
#include "tests/support/test_player.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "app/installation.h"
#include "engine/base/files.h"
#include "engine/input/pointer.h"
#include "engine/text/text.h"
#include "framework/core/files/files_utils.h"
#include "framework/core/log/log_controller.h"
#include "framework/ui/panels/panel.h"
#include "game/model/gc.h"
#include "services/game/game_ads.h"
#include "tools/pilot/sight.h"

namespace ombrila {

// The own save folder is declared before the flight, so its path exists when the flight is filled
// in.
TestPlayerGround::TestPlayerGround(const TestEngineOptions& options)
    : device(options),
      flight{.saveFolder = options.saveFolder.empty() ? ownSaveFolder.path() : options.saveFolder,
             .resourceFolder = options.resourceFolder.empty() ? installedResources() : options.resourceFolder,
             .settings = settingsWith(options.settings),
             .date = options.date,
             .seed = options.seed,
             .audioOutput = options.audioOutput} {
    // The counter is static and would otherwise carry over exceptions from an earlier test in the
    // same process.
    KPXLogController::exceptionsLogged = 0;
}

// The ground is the first base, so it is built before the pilot that receives its device and
// flight, and destroyed after it.
TestPlayer::TestPlayer(const TestEngineOptions& options) : TestPlayerGround(options), Pilot(device, flight) {}

TestPlayer::~TestPlayer() {
    // Written out first, so that the log shown with a failure is complete. The file is read only
    // if the check fails.
    KPXFilesUtils::flushLog();
    EXPECT_LE(KPXLogController::exceptionsLogged, allowedExceptions)
        << readFile(flight.saveFolder / KPXFilesUtils::LOG_NAME).value_or("");
}

void TestPlayer::settleOn(const Panels& expected) {
    waitUntil([&] { return panels() == expected; });
    // The panels must still match after another second, so a list that is right only in passing
    // fails the test.
    wait(1s);
    EXPECT_EQ(panels(), expected);
}

void TestPlayer::open(const std::string& button, const Panels& expected) {
    tap(button);
    settleOn(expected);
}

void TestPlayer::tapAtOnce(const Node& node) {
    const Vec2 point = node.worldPosition();
    // Press and release follow each other with no frame between them, unlike `TestEngine::tap`,
    // which runs one after each.
    engine().pointer().press(point);
    engine().pointer().release(point);
}

void TestPlayer::tapAtOnce(const char* panel, const char* name) {
    tapAtOnce(*KPX::findUI(panel)->node().findDeep(name));
}

void TestPlayer::waitForVideo() {
    waitUntil([] { return GameAds::get()->isRewardAdAvailable(AdId::DefaultRewards); }, 35s);
    wait(1s);
}

void TestPlayer::closeVideoAfter(Duration time) {
    wait(time);
    tap("btnCloseAd");
    wait(500ms);
}

Panels TestPlayer::panels() {
    Panels names;
    for (const auto* panel : sight::panels()) names.push_back(panel->node().name());
    return names;
}

bool TestPlayer::sees(const std::string& panel) {
    return std::ranges::count(panels(), panel) > 0;
}

bool TestPlayer::isShown(const std::string& node) {
    return !sight::nodesNamed(node).empty();
}

bool TestPlayer::reads(const std::string& words) {
    // The words must lie within a single text; a phrase split over two is not found.
    return std::ranges::any_of(
        sight::texts(), [&](const Text* text) { return text->text().find(words) != std::string::npos; });
}

std::vector<std::string> TestPlayer::cutTexts() {
    std::vector<std::string> cut;
    for (const Text* text : sight::texts()) {
        if (text->overflows()) cut.push_back(text->text());
    }
    return cut;
}

std::shared_ptr<GameConfig> TestPlayer::saved() {
    // The state is loaded anew under the saved name, not taken from the running game. The cast is
    // unchecked and relies on the factory making a `GameConfig`.
    return std::static_pointer_cast<GameConfig>(
        GC::get()->customLoadFrom(GameConfig::NAME, [] { return std::make_shared<GameConfig>(); }));
}

}  // namespace ombrila
