#include "tests/support/test_player.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "app/installation.h"
#include "engine/base/files.h"
#include "engine/text/text.h"
#include "framework/core/files/files_utils.h"
#include "framework/core/log/log_controller.h"
#include "framework/ui/panels/panel.h"
#include "tools/pilot/sight.h"

namespace ombrila {

TestPlayerGround::TestPlayerGround(const TestEngineOptions& options)
    : device(options),
      flight{.saveFolder = options.saveFolder.empty() ? ownSaveFolder.path() : options.saveFolder,
             .resourceFolder = options.resourceFolder.empty() ? installedResources() : options.resourceFolder,
             .settings = settingsWith(options.settings),
             .date = options.date,
             .seed = options.seed,
             .audioOutput = options.audioOutput} {
    KPXLogController::exceptionsLogged = 0;
}

TestPlayer::TestPlayer(const TestEngineOptions& options) : TestPlayerGround(options), Pilot(device, flight) {}

TestPlayer::~TestPlayer() {
    KPXFilesUtils::flushLog();
    EXPECT_LE(KPXLogController::exceptionsLogged, allowedExceptions)
        << readFile(flight.saveFolder / KPXFilesUtils::LOG_NAME).value_or("");
}

std::vector<std::string> TestPlayer::panels() {
    std::vector<std::string> names;
    for (const auto* panel : sight::panels()) names.push_back(panel->node().name());
    return names;
}

bool TestPlayer::sees(const std::string& panel) {
    return std::ranges::count(panels(), panel) > 0;
}

bool TestPlayer::reads(const std::string& words) {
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

}  // namespace ombrila
