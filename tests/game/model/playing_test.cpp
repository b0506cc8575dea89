/*
 * Plays whole levels through the model, without a board, and checks coins, hints, stars, progress
 * and saved levels across wins, restarts and changes of language. The player, the game data and
 * the active level are global, so each test starts its own model game and the order of its calls
 * matters. Winning goes through one helper, which spells the locked words and then pays coins and
 * records stars as the win screen would. Many expectations are running totals that depend on the
 * steps before them.
 */
#include <gmock/gmock.h>

#include "game/model/rules/daily_stars.h"
#include "game/model/rules/game_utils.h"
#include "game/model/rules/hint_words.h"
#include "tests/support/model_game.h"

namespace ombrila {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum WordState;
using enum GridMapType;

/// Spells the grid, and does what the win screen does.
EndLevelData win() {
    // Bonus words are not among the locked words, so a win by itself earns nothing for them.
    for (const WordPtr& word : GC::getActiveLevel()->getLockedWords()) ModelGame::spell(word->wordToEqual);
    EXPECT_TRUE(player().isGameWon());
    // This already moves the player to the next level, so the star below must go to the previous
    // level named in the result, not to the active one.
    const EndLevelData result = player().gameFinishedAndUnlockNewLevel();
    StarUtils::addStarForLevel(result.activePreviousLevel, player().mapLanguage);
    // The score in the result is not yet in the purse; without this line the coin totals in the
    // tests would not grow.
    GC::updateValueForCoins(result.scoreToAdd);
    return result;
}

std::vector<std::string> wordsOf(const DictionaryList& entries) {
    std::vector<std::string> words;
    for (const DictionaryPtr& entry : entries) words.push_back(entry->word);
    return words;
}

std::ptrdiff_t cellsIn(GridMapType state) {
    return std::ranges::count(player().getActiveLVL()->activeMapGrid, state);
}

TEST(Playing, ANewPlayerKeepsCoinsAndProgressThroughWinsARestartAndAnotherLanguage) {
    ModelGame game;
    game.start();
    EXPECT_EQ(player().coins, 150);
    EXPECT_EQ(player().userSpecial_freeLetters, 9);
    EXPECT_EQ(player().getMapLevel(1), MapStateType::U);
    EXPECT_EQ(player().getMapLevel(2), MapStateType::L);

    player().startANewMap({1});
    // Each win spells the level that is active, so the first plays level 1 and the second level 2,
    // to which the first one led. The forest opens after the second.
    EXPECT_TRUE(win().isTutorialLvl);
    EXPECT_FALSE(player().isZoneUnlocked("forest"));
    EXPECT_FALSE(win().isTutorialLvl);
    EXPECT_TRUE(player().isZoneUnlocked("forest"));
    EXPECT_THAT(game.root->tutorialSteps, ElementsAre("first_tut", "second_tut"));
    EXPECT_EQ(player().coins, 154);

    EXPECT_EQ(game.spell("CART"), WORD_UNLOCKED);
    EXPECT_EQ(game.spell("CAT"), WORD_SPECIAL);
    EXPECT_EQ(game.spell("CAT"), WORD_SPECIAL_DOUBLE);
    // Paying and opening are separate steps: this takes the coins, and the next call opens a cell.
    ASSERT_TRUE(GUtils::tryToBuyForCoins(GameData::Data_costRandomLetter, nullptr));
    player().buyUnlockGridPos(player().getLockLetter());
    player().claimFirstFreeHint();
    player().addNewUnlockedBoughtHint("rat");

    game.chooseWordLanguage("French");
    // Progress belongs to a language. French has no active level yet, and its level 2 is locked
    // although it was won in English.
    EXPECT_EQ(GC::activeLevel, CurrentLevel::none());
    EXPECT_EQ(player().getMapLevel(2), MapStateType::L);
    player().startANewMap({1});
    EXPECT_EQ(game.spell("ETE"), WORD_UNLOCKED);
    EXPECT_EQ(win().scoreToAdd, 2);

    game.restart();
    EXPECT_EQ(GC::activeLevel.level, 2);
    game.chooseWordLanguage("English");
    ASSERT_EQ(GC::activeLevel.level, 3);
    // The same object as in the loaded data: a level whose source did not change is not built anew
    // on its return.
    ASSERT_EQ(player().loadAMap({3}), GameData::getLevel({3}));
    // The purse is shared by the languages: 154, plus 2 won in French, less 40 for the letter, is
    // 116.
    EXPECT_EQ(player().coins, 116);
    // CART fills cells 0 to 3 and RAT runs down through 2, 6 and 10. CART had opened 2, and 6 was
    // bought, so 10 is the one left.
    EXPECT_EQ(player().getMapType(6), Bought);
    EXPECT_THAT(player().getLockLettersArray(), ElementsAre(10));
    EXPECT_FALSE(player().isFirstFreeHint());
    EXPECT_TRUE(player().isHintAlreadyBoughtOrUnlocked("rat"));

    // A word finished by hints earns nothing, and only five of the six bonus words do.
    for (const char* bonus : {"act", "arc", "art", "car", "tar"}) game.spell(bonus);
    // Opens the last cell of RAT, so spelling it next is a repeat and not a find.
    player().buyUnlockGridPos(10);
    EXPECT_EQ(game.spell("rat"), WORD_DOUBLE_UNLOCKED);
    const EndLevelData result = win();
    // One for CART, none for RAT, and five for the six bonus words, CAT among them. The count of
    // found words below has no such limit and takes all six.
    EXPECT_EQ(result.scoreToAdd, 1 + 5);
    EXPECT_EQ(result.foundWords, 1 + 6);
    EXPECT_EQ(player().userLeaderboardUnlockedWords, 13);
    EXPECT_EQ(GC::activeLevel.level, 4);
    EXPECT_TRUE(player().isFirstFreeHint());
    EXPECT_THAT(game.root->messages, IsEmpty());
}

TEST(Playing, AReplayPaysOnlyDevelopersAndTheLastLevelIsNeverReached) {
    for (const auto& [build, coins] :
         {std::pair{KPXVersionType::Release, 0}, {KPXVersionType::Developer, 12}}) {
        ModelGame game{build};
        game.start();
        // Before any level is played, the developer build already counts level 20 as won and the
        // release build does not.
        EXPECT_EQ(player().isWonLevel(20), build != KPXVersionType::Release);
        player().unlockENToLevel(18);
        player().startANewMap({5});
        EXPECT_EQ(win().scoreToAdd, coins);
        EXPECT_EQ(GC::activeLevel.level, 6);
        // Going back to level 5 moves the active level to 6 but does not lower the furthest one
        // unlocked.
        EXPECT_EQ(player().lastUnlockedLevelEN.levelID, 18);

        player().startANewMap({19});
        // Level 20 exists, but winning 19 leads to 19 again. Level 21 does not exist, so starting
        // it gives null.
        EXPECT_EQ(win().nextLevelMapId, 19);
        EXPECT_EQ(player().startANewMap({21}), nullptr);
    }
}

TEST(Playing, StarsComeOnceADayFromLevelNineAndVideoCellsFromFourteen) {
    ModelGame game;
    game.start();
    const auto starsAndVideos = [](int level) {
        // Starts the level afresh, so the counts come from a newly dealt grid. The win that
        // follows such a call then plays this level.
        player().startANewMap({level});
        return std::pair<int, int>{cellsIn(Hint), cellsIn(AdsHint)};
    };
    EXPECT_EQ(starsAndVideos(8), std::pair(0, 0));
    EXPECT_EQ(starsAndVideos(9), std::pair(2, 0));
    win();
    EXPECT_EQ(starsAndVideos(14), std::pair(2, 2));
    // After this win neither 14 nor 9 gets stars until a day has passed. The video cells do not
    // depend on the day and stay.
    win();
    EXPECT_EQ(starsAndVideos(14), std::pair(0, 2));
    EXPECT_EQ(starsAndVideos(9), std::pair(0, 0));
    game.run.goAway(24h);
    EXPECT_EQ(starsAndVideos(14), std::pair(2, 2));

    // A saved value that does not read as two numbers must not cost the player the day's stars.
    for (const char* damaged : {"", "x|9", "167|x", "1|2|3"}) {
        KPX::settingsSave("english_star", std::string(damaged));
        EXPECT_TRUE(StarUtils::canAddStarsForLevel(9, "English")) << damaged;
    }
}

TEST(Playing, ALevelThatChangedInTheDataGoesOnAsItWasOrRestartsWithAnApology) {
    const std::string oldForm = R"({"id": 3, "width": 4, "height": 3, "letters": ["c", "a", "r", "t"],
        "words": [{"word": "cart"}, {"word": "rat", "gridX": 2, "horizontal": false}]})";
    using Damage = std::function<void(ActivePlayingLevel&)>;
    // Width 4 means the level goes on from the source in the save, and width 3 that it starts
    // again from the new data. Without its cells the saved level can still be built, but the
    // letters found are lost. Cell 4 is the first of the second row, which neither word covers, so
    // a state there shows that grid and source do not belong together.
    const struct {
        const char* name;
        Damage damage;
        int width;
        bool keepsFirstLetter;
    } cases[] = {
        {"source kept", [](auto&) {}, 4, true},
        {"source in the old form", [&](auto& record) { record.savedLVLJSON = oldForm; }, 4, true},
        {"no cells", [](auto& record) { record.activeMapGrid.clear(); }, 4, false},
        {"no source", [](auto& record) { record.savedLVLJSON.clear(); }, 3, false},
        {"broken source", [](auto& record) { record.savedLVLJSON = "3\tx\t3\tcart"; }, 3, false},
        {"a cell too few", [](auto& record) { record.activeMapGrid.pop_back(); }, 3, false},
        {"a cell that no word covers", [](auto& record) { record.activeMapGrid[4] = Locked; }, 3, false},
    };
    for (const auto& [name, damage, width, keepsFirstLetter] : cases) {
        SCOPED_TRACE(name);
        ModelGame game;
        game.start();
        player().startANewMap({3});
        game.spell("cart");
        // The record is damaged before the restart, so that the damage is what the game finds when
        // it comes back.
        damage(*player().getActiveLVL());
        game.setData("ENGLISH_Levels.txt", ModelGame::levelsOf("3\t1\tdog\tdog|0|0|True"));
        game.restart();

        const LevelPtr level = player().loadAMap({3});
        EXPECT_EQ(level->gridWidth, width);
        EXPECT_EQ(level, GC::getActiveLevel());
        EXPECT_EQ(isOpen(player().getMapType(0)), keepsFirstLetter);
        // The player is told just when the level itself was exchanged, not when the old one goes
        // on with its letters lost.
        EXPECT_EQ(game.root->messages.size(), width == 3 ? 1U : 0U);
        // In either case the level can be finished and leads on to 4.
        EXPECT_EQ(win().nextLevelMapId, 4);
        EXPECT_EQ(GC::getActiveLevel()->lvlID, 4);
    }
}

TEST(Playing, ARebuiltLevelDoesNotFollowThePlayerIntoAnotherLanguage) {
    ModelGame game;
    game.start();
    player().startANewMap({3});
    game.setData("ENGLISH_Levels.txt", ModelGame::levelsOf("3\t1\tdog\tdog|0|0|True"));
    game.restart();
    // Builds level 3 from the source in the save, as the data now holds another one. The change of
    // language must drop that built level, or English words would stay active in French.
    player().loadAMap({3});
    game.chooseWordLanguage("French");
    EXPECT_EQ(GC::getActiveLevel(), nullptr);
}

TEST(Playing, DefinitionsFollowWhatIsOpenAndHintsNeverGiveTheWordAway) {
    ModelGame game;
    game.start();
    const LevelPtr level = player().startANewMap({3});
    // Cell 2 is the R that CART and RAT share, so both definitions are found there.
    const int crossing = 2;
    EXPECT_EQ(player().lookForLockedDictionaryWordWith(crossing).size(), 2U);
    // "rat" stands in "rather".
    ASSERT_EQ(WordUtils::getSortedWords().size(), 1U);
    // No hint for CART while none of its letters is open. Once the crossing is open, its first
    // cell leads to the whole word, cells 0 to 3.
    EXPECT_FALSE(WordUtils::getWordForHintByPosAt(0));
    player().addHintAtGridPos(crossing);
    EXPECT_THAT(WordUtils::getWordForHintByPosAt(0).value().coords, ElementsAre(0, 1, 2, 3));
    // Cell 10 belongs to RAT alone. Its crossing is open too, but its definition contains the
    // word, so it gives no hint.
    EXPECT_FALSE(WordUtils::getWordForHintByPosAt(10));

    for (const char* word : {"tar", "cart", "cat"}) game.spell(word);
    const DictionaryList found = level->getAllUnlockedDictionaryWords();
    // The words come in this order although tar was spelled first.
    ASSERT_THAT(wordsOf(found), ElementsAre("Cart", "cat", "tar"));
    EXPECT_TRUE(found.back()->wasUnlocked);
    EXPECT_THAT(wordsOf(player().lookForDictionaryWordWith(crossing)), ElementsAre("Cart"));
    EXPECT_THAT(WordUtils::getSortedWords(), IsEmpty());
    EXPECT_EQ(player().countHowManyWordsLeft(), 1);
}

TEST(Playing, VideosAndEffectsAreLimitedInEachLevel) {
    ModelGame game;
    game.start();
    const LevelPtr level = player().startANewMap({3});
    // Five videos are allowed in a level, 60 seconds apart: after 59 seconds there is still time
    // to wait, and one more second ends it. A wait of -1 means that none is running.
    for (int video = 0; video < 5; ++video) {
        EXPECT_TRUE(level->canWeShowRVAdsForThisLevel());
        EXPECT_EQ(level->getWaitingTimeForRVAds(), -1);
        level->incrementRVAdsForThisLevel();
        game.run.goAway(59s);
        EXPECT_GT(level->getWaitingTimeForRVAds(), 0);
        game.run.goAway(1s);
    }
    EXPECT_FALSE(level->canWeShowRVAdsForThisLevel());

    const auto showings = [] {
        int count = 0;
        for (int attempt = 0; attempt < 5; ++attempt)
            count += GUtils::canShowEffectFor(GUtils::EFF_DICTIONARY);
        return count;
    };
    // Three of five attempts succeed. Clearing the level's temporary values starts the count
    // again, and so does starting another level, which also gives the earlier level its videos
    // back.
    EXPECT_EQ(showings(), 3);
    GUtils::clearLevelTempValues();
    EXPECT_EQ(showings(), 3);
    player().startANewMap({4});
    EXPECT_EQ(showings(), 3);
    EXPECT_TRUE(level->canWeShowRVAdsForThisLevel());
}

TEST(Playing, APlayerShortOfCoinsIsSentToTheShop) {
    ModelGame game;
    game.start();
    player().coins = 79;
    // A price may be written as a negative number and still costs its amount: 79 - 40 leaves 39.
    EXPECT_TRUE(GUtils::tryToBuyForCoins(-40, nullptr));
    // 40 is one coin too many, so the purse stays at 39 and the shop opens. The next price equals
    // what is left and is accepted, down to 0.
    EXPECT_FALSE(GUtils::tryToBuyForCoins(40, nullptr));
    EXPECT_EQ(game.root->shopVisits, 1);
    EXPECT_TRUE(GUtils::tryToBuyForCoins(39, nullptr));
    EXPECT_EQ(player().coins, 0);
}

}  // namespace
}  // namespace ombrila
