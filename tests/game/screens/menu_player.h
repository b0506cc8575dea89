#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/pointer.h"
#include "framework/ui/panels/panel.h"
#include "game/model/gc.h"
#include "tests/support/test_player.h"

namespace ombrila {

using Panels = std::vector<std::string>;

inline const Panels kMenu{"MainMenuUI"};

/// Taps where the node is right now, whatever lies in front of it or is still moving.
inline void tapOn(const Node& node) {
    engine().pointer().press(node.worldPosition());
    engine().pointer().release(node.worldPosition());
}

inline void tapOn(const char* panel, const char* name) {
    tapOn(*KPX::findUI(panel)->node().findDeep(name));
}

/// A returning player who has won the levels before `level`, and is on the main menu.
class MenuPlayer : public TestPlayer {
public:
    explicit MenuPlayer(int level, const TestEngineOptions& options = {}) : TestPlayer(options) {
        skipTo(level);
        restart();
        settleOn(kMenu);
    }

    /// Waits until just these panels are up, and their animations are over.
    void settleOn(const Panels& expected) {
        waitUntil([&] { return panels() == expected; });
        wait(1s);
        EXPECT_EQ(panels(), expected);
    }

    void open(const std::string& button, const Panels& expected) {
        tap(button);
        settleOn(expected);
    }
};

}  // namespace ombrila
