/*
 * Taps hidden cells to reach the offer of a word's definition, and pays for it with the free use,
 * coins or a video. A fixture opens a level with enough words and spends the free definition
 * first, so that its tests start at the paid offers. Words are addressed by their place among the
 * locked words, which holds because reading a definition unlocks none of them. The last test
 * measures where the definition card lies over the grid.
 */
#include <algorithm>
#include <tuple>

#include <gtest/gtest.h>

#include "game/board/grid/grid_manager.h"
#include "game/screens/hints/definition_dialogs.h"
#include "game/screens/hud/hud_ui.h"
#include "game/screens/texts/loc.h"
#include "tests/support/level_player.h"

namespace ombrila {
namespace {

/// A cell whose tap is about that word.
int cellOf(const WordPtr& word) {
    // Where words cross, a tap is about the first locked word found at that cell, so a cell of
    // this word may stand for another one. The cell must also still be hidden, as a locked letter
    // or a star.
    for (const int cell : word->coordinates) {
        const auto words = GameConfig::lookForLockedDictionaryWordWith(cell);
        if (isLockedOrStar(GC::game()->getMapType(cell)) && words.at(0).wModel == word) return cell;
    }
    throw PilotError("no cell stands for " + word->word);
}

WordPtr hiddenWord(int index) {
    return GC::getActiveLevel()->getLockedWords().at(index);
}

// Shares one player and the steps that read and close a definition. The options go to the engine
// when the player is built, so a test with other settings needs a fixture of its own.
class DefinitionHints : public testing::Test {
protected:
    explicit DefinitionHints(const TestEngineOptions& options = {}) : player(options) {}

    /// Goes into a level of several words, and uses up its free definition on the first.
    void openLevel(int coins) {
        // Five words leave enough hidden ones for the indexes 0 to 3 that the tests use.
        player.openLevel(
            player.findLevel([](const LevelModel& level) { return level.totalNormalWordsToUnlock >= 5; }),
            coins);
        player.tapCell(cellOf(hiddenWord(0)));
        player.tap("btnOpt2");
        readDefinitionOf(hiddenWord(0));
    }

    void readDefinitionOf(const WordPtr& word) {
        player.wait(1s);
        EXPECT_TRUE(LevelPlayer::reads(GameData::getDictionaryByWord(word->word)->getCutedFormatedDesc()))
            << word->word;
        close();
    }

    void close() {
        player.tap("btnClose");
        EXPECT_TRUE(player.waitUntil(LevelPlayer::isPlaying));
        // The unlock mode has to be back at none after closing, or the level would still be
        // treated as choosing something to unlock.
        EXPECT_EQ(GC::unlockButtonMode, GameUnlockMapType::UnlockMapNone);
    }

    LevelPlayer player;
};

TEST_F(DefinitionHints, TheFirstIsFreeTheNextCostsCoinsAndBothStayBought) {
    // A definition costs 120, and 239 is one coin less than two of them: 239 - 120 = 119, too
    // little for the next.
    openLevel(/*coins=*/239);
    EXPECT_EQ(GC::game()->coins, 239);

    player.tapCell(cellOf(hiddenWord(1)));
    EXPECT_FALSE(LevelPlayer::isShown("btnOpt2"));
    player.tap("btnOpt3Buy");
    EXPECT_EQ(LevelPlayer::saved()->coins, 119);
    // The purchase is recorded under wordToEqual, which can differ from the word as it is written.
    EXPECT_TRUE(LevelPlayer::saved()->isHintAlreadyBoughtOrUnlocked(hiddenWord(1)->wordToEqual));
    readDefinitionOf(hiddenWord(1));

    player.comeBack();
    for (const int bought : {0, 1}) {
        // A bought word opens its definition straight from the tap on its cell, with no offer in
        // between, also after the game was left.
        player.tapCell(cellOf(hiddenWord(bought)));
        readDefinitionOf(hiddenWord(bought));
    }
    player.tapCell(cellOf(hiddenWord(2)));
    EXPECT_FALSE(LevelPlayer::isShown("btnOpt3Buy")) << "one coin short";
    close();
    EXPECT_EQ(GC::game()->coins, 119);
}

TEST_F(DefinitionHints, TapsInEveryFrameOfTheOfferPayOnce) {
    openLevel(/*coins=*/1000);
    player.tapCell(cellOf(hiddenWord(1)));
    // The offer stays on screen for some frames after the first tap, and in each of them the
    // button is hit again. Had two taps paid, 760 coins would be left instead of 880.
    while (LevelPlayer::sees("BuyHintDialogUI")) {
        player.tapAtOnce("BuyHintDialogUI", "btnOpt3Buy");
        player.wait(Pilot::kFrame);
    }
    readDefinitionOf(hiddenWord(1));
    EXPECT_EQ(GC::game()->coins, 880);
}

TEST_F(DefinitionHints, TwoVideosADayPayIfTheyAreWatchedToTheEnd) {
    // With no coins, a video is the one way left to pay.
    openLevel(/*coins=*/0);
    player.tapCell(cellOf(hiddenWord(1)));
    player.tap("btnOpt3WatchAds");
    player.skipVideo();
    // A skipped video leads back to the offer, so the player can choose again.
    EXPECT_EQ(LevelPlayer::panels().back(), "BuyHintDialogUI");
    close();

    // Word 1 is the one whose video was skipped. That it and word 2 can both be paid for shows
    // that the skipped video did not use up one of the day's two.
    for (const int word : {1, 2}) {
        player.waitForVideo();
        player.tapCell(cellOf(hiddenWord(word)));
        player.tap("btnOpt3WatchAds");
        player.watchVideo();
        readDefinitionOf(hiddenWord(word));
    }

    // An hour later the limit still holds; a whole day later it is lifted.
    player.comeBack(1h);
    player.tapCell(cellOf(hiddenWord(3)));
    player.wait(1s);
    EXPECT_FALSE(LevelPlayer::isShown("btnOpt3WatchAds"));
    EXPECT_TRUE(LevelPlayer::reads(Loc::gamehudui_no_ads_available_at_this_moment()));
    close();

    player.comeBack(24h);
    player.tapCell(cellOf(hiddenWord(3)));
    EXPECT_TRUE(LevelPlayer::isShown("btnOpt3WatchAds"));
}

class DefinitionHintsWithoutAds : public DefinitionHints {
protected:
    DefinitionHintsWithoutAds() : DefinitionHints({.settings = {{"ads", "no-fill"}}}) {}
};

TEST_F(DefinitionHintsWithoutAds, AnAccentedWordIsPaidForOnceAndNoVideoIsOffered) {
    player.useLanguage(KPXLocalization::FRENCH);
    // Looks for a level whose first word is written differently from its wordToEqual, so that a
    // purchase stored under one form and looked up under the other would show.
    player.openLevel(player.findLevel([](const LevelModel& level) {
        return level.words.front()->word != level.words.front()->wordToEqual;
    }));
    player.tapCell(cellOf(hiddenWord(0)));
    player.tap("btnOpt2");
    readDefinitionOf(hiddenWord(0));

    // The second tap goes straight to the definition; an offer here would mean that the use was
    // not remembered.
    player.tapCell(cellOf(hiddenWord(0)));
    readDefinitionOf(hiddenWord(0));

    player.tapCell(cellOf(hiddenWord(1)));
    EXPECT_TRUE(LevelPlayer::sees("BuyHintDialogUI"));
    EXPECT_FALSE(LevelPlayer::isShown("btnOpt3WatchAds"));
}

TEST(DefinitionCard, LeavesEveryCellOfItsWordInViewOnEveryScreenUpToTheLargestGrid) {
    for (const Screen screen : {Screen::phone(), Screen::tallPhone(), Screen::tablet()}) {
        LevelPlayer player{{.screen = screen}};
        player.openLevel(player.findLevel([](const LevelModel& level) {
            return std::max(level.gridWidth, level.gridHeight) == LevelModel::kMaxSide;
        }));
        // The word that reaches lowest lies nearest the wheel.
        WordPtr lowest;
        int lowestCell = -1;
        for (const WordPtr& word : GC::getActiveLevel()->getLockedWords()) {
            // Cell numbers grow down the grid, so a word's greatest number is its lowest cell.
            const int cell = std::ranges::max(word->coordinates);
            if (cell > lowestCell) std::tie(lowest, lowestCell) = std::tuple{word, cell};
        }
        player.tapCell(cellOf(lowest));
        player.tap("btnOpt2");
        // Both panels must have stopped moving before the card and the cells are measured.
        player.settleOn({GameHudUI::kName, HintDialogUI::kName});
        const Rect card = static_cast<HintDialogUI*>(KPX::findUI(HintDialogUI::kName))->card->worldRect();
        for (const int cell : lowest->coordinates) {
            EXPECT_FALSE(card.overlaps(GameHudUI::mapMgr()->getButtonOf(cell)->node().worldRect()))
                << lowest->word << " on a screen " << screen.height << " high";
        }
    }
}

}  // namespace
}  // namespace ombrila
