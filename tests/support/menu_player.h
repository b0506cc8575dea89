#pragma once

#include <gtest/gtest.h>

#include "framework/ui/panels/panel.h"
#include "game/model/gc.h"
#include "tests/support/test_player.h"

namespace ombrila {

inline const Panels kMenu{"MainMenuUI"};

/// A returning player who has won the levels before `level`, and is on the main menu.
class MenuPlayer : public TestPlayer {
public:
    explicit MenuPlayer(int level, const TestEngineOptions& options = {}) : TestPlayer(options) {
        skipTo(level);
        restart();
        settleOn(kMenu);
    }
};

}  // namespace ombrila
