#include <gtest/gtest.h>

#include "engine/input/pointer.h"
#include "game/board/wheel/wheel_manager.h"
#include "game/screens/hud/hud_ui.h"
#include "tests/support/level_player.h"
#include "tools/pilot/sight.h"

namespace ombrila {
namespace {

Vec2 letterOnWheel(const std::string& letter) {
    for (const LetterInputScript* button : GameHudUI::inputMgr()->letters()) {
        if (button->getLetter() == letter) return button->node().worldPosition();
    }
    throw PilotError("no " + letter + " on the wheel");
}

bool isFound(const std::string& word) {
    const WordPtr model = GC::getActiveLevel()->getWordForString(word);
    return model && GC::game()->isWordAlreadyUnlocked(model->coordinates);
}

// Level 2 opens its tip half a second after the wheel has come; a finger may be on the wheel by then.
TEST(Tips, AWordSpelledWhileTheTipOfLevelTwoComesIsJudgedBeforeTheTipShows) {
    LevelPlayer player;
    player.useLanguage("Spain");
    player.skipTo(2);
    ASSERT_FALSE(LevelPlayer::sees("DialogTutorialUI"));

    Pointer& pointer = engine().pointer();
    pointer.press(letterOnWheel("R"));
    bool tipCameDuringStroke = false;
    for (const char* letter : {"I", "O"}) {
        player.wait(700ms);
        tipCameDuringStroke = tipCameDuringStroke || LevelPlayer::sees("DialogTutorialUI");
        pointer.move(letterOnWheel(letter));
    }
    pointer.release(letterOnWheel("O"));
    player.wait(Pilot::kFrame);
    EXPECT_FALSE(tipCameDuringStroke);
    EXPECT_TRUE(isFound("rio"));

    player.settleOn({GameHudUI::kName, "DialogTutorialUI"});
    player.tap("btnClose");
    player.spell("OÍR");
    EXPECT_TRUE(player.waitUntil([] { return GC::game()->isGameWon(); }));
}

}  // namespace
}  // namespace ombrila
