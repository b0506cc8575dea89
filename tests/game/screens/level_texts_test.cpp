/*
 * Walks through the hint dialogs, video questions and warnings of a level and fails if a text is
 * cut. Each case pairs one language with one screen and builds a new player, who opens level 16
 * with 1000 coins. The steps share that player and depend on their order: the first definition is
 * free, and only the second brings up the paid options. Each dialog is closed again, so that the
 * next step starts from the level alone.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "game/screens/hints/video_question.h"
#include "game/screens/hud/hud_ui.h"
#include "game/screens/texts/loc.h"
#include "tests/support/level_player.h"

namespace ombrila {
namespace {

const Panels kLevel{"GamesUI"};

/// A plain hidden cell of the n-th hidden word that has a definition.
int cellWithDefinition(int word) {
    for (const WordPtr& hidden : GC::getActiveLevel()->getLockedWords()) {
        if (!GameData::getDictionaryByWord(hidden->word)) continue;
        // The projection turns each coordinate into its map type, so the search stops at the first
        // cell of the word that is still Locked.
        const auto cell = std::ranges::find(hidden->coordinates, GridMapType::Locked,
                                            [](int at) { return GC::game()->getMapType(at); });
        // The countdown runs only for words that have such a cell, because && skips word--
        // otherwise. With word = 1 the first match compares 1 with 0 and leaves 0, and the second
        // match returns its cell.
        if (cell != hidden->coordinates.end() && word-- == 0) return *cell;
    }
    throw PilotError("too few hidden words have a definition");
}

void expectAllTextsFit(LevelPlayer& player, const std::string& where) {
    // Comparing with an empty list, rather than asking for empty(), makes a failure print the
    // texts that were cut.
    EXPECT_EQ(player.cutTexts(), std::vector<std::string>{}) << where;
}

TEST(LevelTexts, NoDialogOfHintsAndVideosCutsATextInAnyLanguageOnAnyScreen) {
    const std::pair<const char*, Screen> cases[] = {
        {"French", Screen::phone()}, {"Spain", Screen::tablet()}, {"English", Screen::tallPhone()}};
    for (const auto& [language, screen] : cases) {
        LevelPlayer player{{.screen = screen}};
        player.useLanguage(language);
        player.openLevel(16, /*coins=*/1000);
        const std::string where = std::string{language} + ", ";

        player.tapCell(cellWithDefinition(0));
        player.settleOn({"GamesUI", "BuyHintDialogUI"});
        expectAllTextsFit(player, where + "free definition");
        player.open("btnOpt2", {"GamesUI", "DialogHintUI"});
        expectAllTextsFit(player, where + "definition");
        player.open("btnClose", kLevel);

        player.tapCell(cellWithDefinition(1));
        player.settleOn({"GamesUI", "BuyHintDialogUI"});
        EXPECT_TRUE(LevelPlayer::isShown("btnOpt3Buy") && LevelPlayer::isShown("btnOpt3WatchAds")) << where;
        expectAllTextsFit(player, where + "paid definition");
        player.open("btnClose", kLevel);

        // The unary plus turns each lambda into a plain function pointer. Without it the three
        // would have different types and the braced list could not be deduced.
        for (const auto& ask :
             {+[] { DialogRVAsk::askForOneLetter({}); }, +[] { DialogRVAsk::askForOKorCancel({}); },
              +[] { DialogRVAsk::askForBalloonReward(70, {}); }}) {
            ask();
            player.settleOn({"GamesUI", "DialogRVAsk"});
            expectAllTextsFit(player, where + "video question");
            player.open("btnClose", kLevel);
        }

        for (const std::string& warning :
             {Loc::gamehudui_no_ads_available_at_this_moment(), Loc::global_warning_no_words_in_dictionary(),
              Loc::global_warning_no_dictionary_available()}) {
            GameHudUI::create()->showWarning(warning);
            player.wait(600ms);
            EXPECT_TRUE(LevelPlayer::reads(warning)) << where << warning;
            expectAllTextsFit(player, where + warning);
            // Gives this warning time to leave before the next one is asked for.
            player.wait(2s);
        }

        // With five videos counted as watched, btnAds answers with a message instead of offering
        // another.
        GC::game()->getActiveLVL()->numberOfWatchedFreeAds = 5;
        player.tap("btnAds");
        EXPECT_TRUE(LevelPlayer::reads(Loc::gamehudui_no_hint_available())) << where;
        expectAllTextsFit(player, where + "no more videos");
    }
}

}  // namespace
}  // namespace ombrila
