/*
 * Plays levels with the letter hints: free ones, ones paid with coins, and ones earned by a video
 * through the video button or a video cell. Letters gained are counted as bought cells of the
 * grid, and payments are read from the game or from the saved file. The video tests depend on
 * time, so they move the clock on by seconds for the cool-down and by days for the daily limit. A
 * video offer goes through a question first, which is why tapping the button is followed by OK or
 * close.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "framework/core/utils/utils.h"
#include "game/screens/effects/highlights.h"
#include "game/screens/hud/hud_ui.h"
#include "game/screens/texts/loc.h"
#include "tests/support/level_player.h"

namespace ombrila {
namespace {

/// The first with video cells.
constexpr int kLevel = 14;

int boughtLetters() {
    return LevelPlayer::cells(GridMapType::Bought);
}

/// A hint may open a star, which pays.
std::int64_t coinsApartFromStars() {
    // Takes the pay for opened stars off the total: if a star paid 10 and one was opened, 10 - 1 *
    // 10 = 0. In a level opened with no coins, 0 therefore means that the hint itself neither cost
    // nor paid.
    return GC::game()->coins - GC::game()->starNumber * GameData::Data_starCoinsToAdd;
}

void watchForLetter(LevelPlayer& player) {
    // Needs the button to be ready: during a cool-down or past a limit no question opens, and the
    // tap on OK has nothing to hit.
    player.tap("btnAds");
    player.tap("btnOK");
    player.watchVideo();
}

TEST(LetterHints, TheTutorialHasNoButtonAtFirstAndThenAFreeOne) {
    LevelPlayer player;
    player.enterLevel();
    EXPECT_FALSE(LevelPlayer::isShown("btnRandomHintFree") || LevelPlayer::isShown("btnRandomHintPaid") ||
                 LevelPlayer::isShown("btnAds"));

    player.win(1);
    ASSERT_TRUE(player.waitUntil([] { return LevelPlayer::sees("DialogTutorialUI"); }));
    player.tap("btnClose");
    player.wait(1s);
    EXPECT_EQ(boughtLetters(), 1) << "the gift";
    player.tap("btnRandomHintFree");
    EXPECT_EQ(boughtLetters(), 2);
    // The letter just used leaves the whole starting stock of free hints, and the coins are
    // untouched as well.
    EXPECT_EQ(GC::game()->userSpecial_freeLetters, GameData::Data_startFreeHints);
    EXPECT_EQ(GC::game()->coins, GameData::Data_startCoins);
}

TEST(LetterHints, FreeLettersGoFirstThenCoinsAndThenTheShopOpens) {
    LevelPlayer player;
    // A letter costs 40, and 79 is one coin short of two: 79 - 40 = 39, with which the next tap
    // leads to the shop.
    player.openLevel(7, /*coins=*/79, /*freeLetters=*/1);

    // The paid button replaces the free one once the stock is used up, so a fast double tap could
    // spend coins unasked.
    player.tap("btnRandomHintFree");
    player.tap("btnRandomHintPaid");
    EXPECT_EQ(boughtLetters(), 1) << "a second tap at once buys nothing";
    EXPECT_EQ(LevelPlayer::saved()->userSpecial_freeLetters, 0);
    EXPECT_EQ(LevelPlayer::saved()->coins, 79);

    player.wait(1s);
    player.tap("btnRandomHintPaid");
    EXPECT_EQ(LevelPlayer::saved()->coins, 39);
    EXPECT_EQ(std::ranges::count(LevelPlayer::saved()->getActiveLVL()->activeMapGrid, GridMapType::Bought),
              2);

    // Lets the pause after the last hint pass, so that the tap is refused for want of coins and
    // not for being too early.
    player.wait(1s);
    player.tap("btnRandomHintPaid");
    EXPECT_TRUE(LevelPlayer::sees("ShopUI"));
    EXPECT_EQ(boughtLetters(), 2);
    EXPECT_EQ(GC::game()->coins, 39);
    player.tap("btnClose");
    EXPECT_TRUE(player.waitUntil(LevelPlayer::isPlaying));
}

TEST(LetterHints, HintsAloneWinALevelAndNoneIsSpentOnAFullGrid) {
    LevelPlayer player;
    player.openLevel(3, 0, /*freeLetters=*/100);
    EXPECT_TRUE(LevelPlayer::reads("99+"));
    // Counted before the first hint, since it is the number of letters that the level may cost.
    const int hidden = LevelPlayer::cells(GridMapType::Locked);

    while (!GC::game()->isGameWon()) {
        // The wait comes before each tap because a tap too soon after a hint is ignored.
        player.wait(500ms);
        player.tap("btnRandomHintFree");
    }
    // The grid is full but the finish screen is not up yet, so the button can still be hit; this
    // tap must not be charged.
    player.tap("btnRandomHintFree");
    // A shuffle at this moment must not hand the wheel back.
    player.wait(200ms);
    player.tap("btnRandomize");
    player.wait(500ms);
    EXPECT_TRUE(GC::blockInput);

    EXPECT_TRUE(player.waitUntil([] { return LevelPlayer::sees("FinishGameUI"); }));
    // One free letter for each cell that was hidden: with 12 of them, 88 would be left.
    EXPECT_EQ(GC::game()->userSpecial_freeLetters, 100 - hidden);
}

TEST(LetterHints, AVideoThatIsDeclinedOrClosedEarlyCostsAndGivesNothing) {
    LevelPlayer player;
    player.openLevel(kLevel);
    player.tap("btnAds");
    player.tap("btnClose");
    ASSERT_TRUE(player.waitUntil(LevelPlayer::isPlaying));

    player.tap("btnAds");
    player.tap("btnOK");
    player.skipVideo();
    EXPECT_TRUE(LevelPlayer::isPlaying());
    EXPECT_EQ(boughtLetters(), 0);

    // The next video has to be ready before the button can offer it again.
    player.waitForVideo();
    watchForLetter(player);
    EXPECT_EQ(boughtLetters(), 1) << "no cool-down began";
    EXPECT_EQ(coinsApartFromStars(), 0);
}

TEST(LetterHints, TheCoolDownAndTheDailyCapOutlastARestartButNotTheDay) {
    LevelPlayer player;
    player.openLevel(kLevel);
    player.tap("btnAds");
    player.tap("btnOK");
    player.wait(6s);
    player.tap("btnCloseAd");
    EXPECT_TRUE(LevelPlayer::reads("1:00"));
    // The counter must be running, not just displayed: a second later it shows one less.
    EXPECT_TRUE(player.waitUntil([] { return LevelPlayer::reads("0:59"); }, 1s));

    player.comeBack(10s);
    // A part of the text is enough: whatever is left after about ten seconds away is below a
    // minute.
    EXPECT_TRUE(LevelPlayer::reads("0:"));
    player.tap("btnAds");
    // During the cool-down the tap opens no question, so the level simply goes on.
    EXPECT_TRUE(LevelPlayer::isPlaying());

    EXPECT_TRUE(player.waitUntil([] { return !LevelPlayer::isShown("counterParent"); }, 50s));
    watchForLetter(player);
    EXPECT_EQ(boughtLetters(), 2);

    // An hour is far more than the cool-down, so the refusal comes from the limit of two videos a
    // day.
    player.comeBack(1h);
    player.tap("btnAds");
    EXPECT_TRUE(LevelPlayer::reads(Loc::gamehudui_no_more_ads_today()));
    player.wait(3100ms);
    EXPECT_FALSE(LevelPlayer::reads(Loc::gamehudui_no_more_ads_today()));

    player.away(24h);
    player.wait(3s);
    // Past the new day's reward.
    player.enterLevel();
    watchForLetter(player);
    EXPECT_EQ(boughtLetters(), 3);
}

TEST(LetterHints, AVideoWatchedAheadOfTheClockCoolsDownFromNow) {
    LevelPlayer player;
    player.openLevel(kLevel);
    // As if the clock had been a year ahead when the video was watched and was then put right.
    // Taken literally, the cool-down would last that whole year, so it has to be cut to a minute
    // from now.
    GC::game()->getActiveLVL()->lastWatchedAdsTimer = KPXUtils::getTimeInSecondsAsInt() + 365 * 24 * 3600;
    GC::save();
    player.comeBack();
    // "0:5" stands for 0:50 to 0:59, since a few seconds may pass while the game comes back.
    EXPECT_TRUE(LevelPlayer::reads("0:5") || LevelPlayer::reads("1:00"));
    EXPECT_TRUE(player.waitUntil([] { return !LevelPlayer::isShown("counterParent"); }, 61s));
}

TEST(LetterHints, ALevelHasFiveVideosHoweverManyDaysItTakes) {
    LevelPlayer player;
    player.openLevel(kLevel);
    // One video a day stays below the daily limit, so the sixth is refused by the level's own
    // limit, with a different message.
    for (int day = 0; day < 5; ++day) {
        watchForLetter(player);
        player.comeBack(24h);
    }
    player.tap("btnAds");
    EXPECT_TRUE(LevelPlayer::reads(Loc::gamehudui_no_hint_available()));
    EXPECT_EQ(boughtLetters(), 5);
}

TEST(LetterHints, AVideoCellOpensItselfForAVideoWatchedToItsEnd) {
    LevelPlayer player;
    player.openLevel(kLevel);
    const int cell = GC::game()->getAdsHintLettersArray().at(0);

    player.tapCell(cell);
    player.tap("btnOK");
    player.skipVideo();
    // The skipped video leaves the cell as it was, so it can be tried again below.
    EXPECT_EQ(GC::game()->getMapType(cell), GridMapType::AdsHint);

    player.waitForVideo();
    player.tapCell(cell);
    player.tap("btnOK");
    player.watchVideo();
    EXPECT_EQ(LevelPlayer::saved()->getMapType(cell), GridMapType::Bought);
    // The video opens the tapped cell and no second letter besides.
    EXPECT_EQ(boughtLetters(), 1);
    EXPECT_TRUE(LevelPlayer::isPlaying());
}

TEST(LetterHints, WithoutAVideoNothingIsAskedAndACellSaysWhy) {
    LevelPlayer player{{.settings = {{"ads", "no-fill"}}}};
    player.openLevel(kLevel);
    player.tap("btnAds");
    EXPECT_TRUE(LevelPlayer::isPlaying());

    const int cell = GC::game()->getLockLetter();
    // The test makes this video cell itself and so does not depend on whether the level has one
    // when there are no ads.
    GC::game()->addAdsHintAtGridPos(cell);
    player.tapCell(cell);
    player.wait(600ms);
    EXPECT_TRUE(LevelPlayer::reads(Loc::gamehudui_no_ads_available_at_this_moment()));
    EXPECT_TRUE(LevelPlayer::isPlaying());
}

TEST(LetterHints, AVideoThatFailsToShowLeavesTheLevelPlayable) {
    LevelPlayer player{{.settings = {{"ads", "fail"}}}};
    player.openLevel(kLevel);
    // The second attempt shows that the first failure left neither the button nor the input
    // blocked.
    for (int attempt = 0; attempt < 2; ++attempt) {
        player.tap("btnAds");
        player.tap("btnOK");
        player.wait(1s);
        player.waitForVideo();
        EXPECT_TRUE(LevelPlayer::isPlaying());
    }
    EXPECT_EQ(boughtLetters(), 0);
}

TEST(LetterHints, EveryFifthMissPointsAtAHintThreeTimesForEachButton) {
    LevelPlayer player;
    // The coins would pay for a letter, but while a free one is left the paid button stays hidden,
    // so the shine goes to the free button.
    player.openLevel(kLevel, /*coins=*/40, /*freeLetters=*/1);
    // A single letter spells no word, so each try counts as a miss.
    const std::string miss = GC::getActiveLevel()->availableLetters.front();
    const GameHudUI& hud = *GameHudUI::create();

    std::string shines;
    for (int misses = 1; misses <= 35; ++misses) {
        player.spell(miss);
        shines += hud.shineNormalHint->isPlaying() ? 'L' : hud.shineFreeHint->isPlaying() ? 'V' : '.';
        EXPECT_FALSE(LevelPlayer::isShown("btnRandomHintPaid"));
        // Lets a shine end before the next miss; otherwise it would still be playing then and be
        // written down twice.
        player.wait(2s);
    }
    // Misses 5, 10 and 15 point at the letter button, 20, 25 and 30 at the other one, and the 35th
    // at nothing, since both have had their three.
    EXPECT_EQ(shines, "....L....L....L....V....V....V.....");
}

}  // namespace
}  // namespace ombrila
