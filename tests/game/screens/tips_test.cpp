#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "engine/base/utf8.h"
#include "engine/input/pointer.h"
#include "game/board/wheel/wheel_manager.h"
#include "game/screens/hud/hud_ui.h"
#include "game/screens/texts/loc.h"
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

// A save may fail while a finger spells; the notice must not come over the wheel and cut the word short.
TEST(Tips, TheNoticeThatSavingFailsWaitsForAStrokeToEnd) {
    LevelPlayer player;
    player.skipTo(12);  // some of its words have no letter twice, so each letter has one place on the wheel
    player.enterLevel();
    WordPtr word;
    for (const WordPtr& locked : GC::getActiveLevel()->getLockedWords()) {
        const auto letters = utf8::characters(locked->wordToEqual);
        if (std::set<std::string>(letters.begin(), letters.end()).size() == letters.size()) word = locked;
    }
    ASSERT_TRUE(word);
    const std::vector<std::string> letters = utf8::characters(utf8::toUpper(word->wordToEqual));
    const std::filesystem::path inTheWay = player.flight.saveFolder / "newGSvg.save.new";
    const auto told = [] { return TestPlayer::reads(Loc::global_progress_cannot_be_saved()); };

    std::filesystem::create_directory(inTheWay);
    Pointer& pointer = engine().pointer();
    pointer.press(letterOnWheel(letters.front()));
    GC::save();
    player.wait(1s);
    EXPECT_FALSE(told()) << "not while a word is being spelled";
    for (std::size_t index = 1; index < letters.size(); ++index) pointer.move(letterOnWheel(letters[index]));
    pointer.release(letterOnWheel(letters.back()));
    player.wait(1s);
    EXPECT_TRUE(isFound(word->wordToEqual));
    EXPECT_TRUE(told());
    player.tap("btnYES");
    std::filesystem::remove(inTheWay);
}

}  // namespace
}  // namespace ombrila
