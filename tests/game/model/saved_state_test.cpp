/*
 * Checks how the player's state is read from JSON, written back and carried through restarts of a
 * simulated game. The first two tests work on a GameConfig alone: one reads a full save and
 * compares the text written back, the other reads partial and damaged saves and compares chosen
 * places. The remaining tests run a ModelGame, plant files among its saves or move its clock, and
 * then look at the state through player(). Where the older gameConfigSaveJSON.save is to be
 * migrated, newGSvg.save must be gone before the start, because the newer file is preferred.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "framework/core/files/files_utils.h"
#include "framework/core/utils/utils.h"
#include "tests/support/model_game.h"

namespace ombrila {
namespace {

using testing::ElementsAre;

/// In the writer's order, and with no value that a new state has, but for the two lists that are
/// never read back.
constexpr const char* kFullSave = R"({
    "isNotification": false, "adsTargeting": true, "mapLanguage": "Spain", "userLevel": 200,
    "userExp": 5000000000, "coins": 6000000000, "is300CoinsTaken": true, "starNumber": 1,
    "leaderFoundWords": 2, "userSpecial_freeLetters": 3,
    "activlyPlayingGames": [{
        "savedLVLJSON": "9\t3\t1\taño", "savedLang": "Spain", "activeMapId": 9, "isFirstFreeHintClaimed": true,
        "unlockedSpecialWordsIds": ["ñoa"], "unlockedWordsIds": ["año"], "boughtOrUnlockedHintWords": ["oña"],
        "activeMapGrid": ["Empty", "Locked", "SpecialLocked", "Unlocked", "Bought", "Hint", "AdsHint"],
        "numberOfUserAdsHint": 4, "numberOfWatchedFreeAds": 5, "lastWatchedAdsTimer": 6, "isChallengeMap": true}],
    "apiSaveVersion": 7, "saveSync": 8, "saveVersion": 9, "freeStuff": [0, 0, 0, 0, 0],
    "isMusic": false, "isSound": false, "isVibrate": false, "language": "French", "rewardListID": 10,
    "rewardsListToClaim": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
    "timeBetweenLastOpen": 11, "timeDailyRewardLast": 365, "timeLastOpenApp": 12, "timeLastRewardUnlocked": 13,
    "timeLastShowRateAppDialog": 14, "userID": "someone", "wasRateClicked": true,
    "notificationWithRandomTexts": "1|2|3", "userLeaderboardScore": 15, "q29": {"49": "1|2"},
    "retention_firstOpenDayOfTheYear": 16, "trueFirstAppOpen": true, "facebookAdded": true, "adsWatched": 17,
    "prevGameVersion": "0.9", "sessions": 18, "firstAppOpenInMin": 19,
    "lastUnlockedLevelEN": {"c1": 20, "c2": true}, "lastUnlockedLevelFR": {"c1": 21, "c2": true},
    "lastUnlockedLevelES": {"c1": 22, "c2": true}})";

// The second reading goes into a state that the first has already filled. A reader that appended
// to activlyPlayingGames or q29 instead of replacing them would then write their entries twice.
TEST(SavedState, EveryKeyComesBackInItsPlaceHoweverOftenItIsRead) {
    const Json saved = Json::parse(kFullSave);
    GameConfig state;
    for (int reading = 0; reading < 2; ++reading) {
        EXPECT_TRUE(state.fromJSON(saved));
        // Comparing text is stricter than comparing values: 1 and 1.0 are equal as JSON numbers
        // but are dumped differently.
        EXPECT_EQ(state.getJSONAsString(), saved.dump());
    }
}

TEST(SavedState, OldAndDamagedSavesGiveWhatCanBeRead) {
    // Where the damage sits decides how much is lost. Text in place of the coins ends the reading:
    // userLevel keeps its 3, coins fall back to 150 and sessions is 0 although the save says 9.
    // Damage inside lastUnlockedLevelEN or within the list of games stays there, so the 9 sessions
    // still arrive.
    const struct {
        // Older keys are converted as well. The English level list gives c1 the value 2 over the
        // saved 7, while a list of one entry and a plain string leave the 8 and the 9 alone. The
        // game with activeMapId -1 is dropped and the older French game comes first, its cells
        // 1,3,0,5 read as Locked, Locked, Empty, Unlocked.
        const char* save;
        // What fromJSON must return. An absent key, a null, an unknown language or a number out of
        // range still leaves the save whole; text for the coins or a 5 in place of a game does
        // not.
        bool isWhole;
        /// Places in the state as it would be written again, with what they must hold.
        const char* expected;
    } cases[] = {
        {"{}", true,
         R"({"/coins": 150, "/mapLanguage": "English", "/trueFirstAppOpen": true, "/prevGameVersion": "1.0.0"})"},
        {"[]", false, R"({"/coins": 150})"},
        {R"({"mapLanguage": null, "timeDailyRewardLast": 8000000})", true,
         R"({"/mapLanguage": "English", "/timeDailyRewardLast": -1})"},
        {R"({"coins": 9223372036854775807, "saveSync": 9223372036854775807,
             "timeLastRewardUnlocked": -9223372036854775808})",
         true, R"({"/coins": 1e15, "/saveSync": 1e15, "/timeLastRewardUnlocked": -1e15})"},
        {R"({"mapLanguage": "Englsh"})", true, R"({"/mapLanguage": "English"})"},
        {R"({"userLevel": 3, "coins": "many", "sessions": 9})", false,
         R"({"/userLevel": 3, "/coins": 150, "/sessions": 0})"},
        {R"({"unlockedLevelsEN": ["L", 4, "W", "?", "W", "U"], "lastUnlockedLevelEN": {"c1": 7},
             "unlockedLevelsFR": ["W"], "lastUnlockedLevelFR": {"c1": 8},
             "unlockedLevelsES": "W", "lastUnlockedLevelES": {"c1": 9}})",
         true,
         R"({"/lastUnlockedLevelEN/c1": 2, "/lastUnlockedLevelFR/c1": 8, "/lastUnlockedLevelES/c1": 9})"},
        {R"({"lastUnlockedLevelEN": {"c1": "x"}, "sessions": 9})", false,
         R"({"/lastUnlockedLevelEN/c1": 0, "/sessions": 9})"},
        {R"({"savedENActiveLvl": "7|1,1", "savedFRActiveLvl": "7|1,3,0,5,|cat,|dog,", "savedFRJSONActiveLvl": "src",
             "activlyPlayingGames": [{"activeMapId": -1}, {"activeMapId": 8, "savedLang": "French"}]})",
         true,
         R"({"/activlyPlayingGames/0/activeMapGrid": ["Locked", "Locked", "Empty", "Unlocked"],
             "/activlyPlayingGames/0/savedLang": "French", "/activlyPlayingGames/0/savedLVLJSON": "src",
             "/activlyPlayingGames/0/unlockedWordsIds": ["cat"],
             "/activlyPlayingGames/0/unlockedSpecialWordsIds": ["dog"], "/activlyPlayingGames/1/activeMapId": 8})"},
        {R"({"coins": 5, "savedESActiveLvl": "70000|||", "sessions": 9})", false,
         R"({"/coins": 5, "/sessions": 0})"},
        {R"({"activlyPlayingGames": [{"activeMapId": 3, "activeMapGrid": ["Gold", "Hint"]},
                                     {"activeMapId": 4, "unlockedWordsIds": null}, 5], "sessions": 9})",
         false,
         R"({"/activlyPlayingGames/0/activeMapGrid": ["Hint"], "/activlyPlayingGames/1/activeMapId": 4,
             "/sessions": 9})"},
    };
    for (const auto& [save, isWhole, expected] : cases) {
        SCOPED_TRACE(save);
        // A new state for each case, so that a 150 comes from the defaults and not from the case
        // before.
        GameConfig state;
        EXPECT_EQ(state.fromJSON(Json::parse(save)), isWhole);
        const Json written = state.getJSON();
        const Json places = Json::parse(expected);
        // Each key is a JSON pointer, so "/activlyPlayingGames/0/savedLang" goes into the first
        // game. at() throws when the place is missing, which fails the test. Numbers compare
        // across types: 1e15 is parsed as a floating-point number and still equals the integer
        // 1000000000000000.
        for (const auto& [place, value] : places.items()) {
            EXPECT_EQ(written.at(Json::json_pointer(place)), value) << place;
        }
    }
}

TEST(SavedState, TheLegacyFileIsMigratedOnceAndLeftInPlace) {
    ModelGame game;
    game.wake();
    // The U stands at index 3 of the list, which is why getMapLevel(3) is expected to return it.
    // The saved game names the same level 3 and holds one found word, "cart".
    KPXFilesUtils::writeStringToFile(R"({"coins": 777, "unlockedLevelsEN": ["L", "W", "W", "U"],
        "savedENActiveLvl": "3|5,5,5,5,0,0,1,0,0,0,1,0,|cart,|"})",
                                     KPXFilesUtils::pathOf("gameConfigSaveJSON.save"));
    game.quit();
    // Has to follow quit, because the game saves its state by itself, as the coins set further
    // down show by surviving a restart.
    std::filesystem::remove(game.saves / "newGSvg.save");

    game.start();
    EXPECT_FALSE(KPXGameSettings::isFirstOpen);
    EXPECT_EQ(player().coins, 777);
    EXPECT_EQ(player().getMapLevel(3), MapStateType::U);
    EXPECT_EQ(player().loadAMap(GC::activeLevel)->getUnlockedWordNumber(), 1);

    // Both files exist from here on. A 1 after the restart can only come from the new file, as the
    // older one still says 777.
    player().coins = 1;
    game.restart();
    EXPECT_EQ(player().coins, 1);
    EXPECT_TRUE(std::filesystem::exists(game.saves / "gameConfigSaveJSON.save"));
}

// Text that is no JSON and JSON that is an array end alike: the error is logged and the player
// counts as new.
TEST(SavedState, ALegacyFileThatHoldsNoStateCountsAsNone) {
    for (const char* text : {"not json", "[1, 2]"}) {
        SCOPED_TRACE(text);
        ModelGame game;
        game.wake();
        KPXFilesUtils::writeStringToFile(text, KPXFilesUtils::pathOf("gameConfigSaveJSON.save"));
        game.quit();
        std::filesystem::remove(game.saves / "newGSvg.save");

        game.start();
        // The message is looked for in the file on disk, so the log must be written out first.
        KPXFilesUtils::flushLog();
        EXPECT_THAT(*readFile(game.saves / "log.log"), testing::HasSubstr("EXC: Error while loading config"));
        EXPECT_TRUE(KPXGameSettings::isFirstOpen);
        EXPECT_EQ(player().coins, 150);
        EXPECT_EQ(player().userSpecial_freeLetters, 9);
        EXPECT_TRUE(player().startANewMap({1}));
    }
}

TEST(SavedState, ANewPlayerWhoLeavesDuringStartUpKeepsTheFreeLetters) {
    ModelGame game;
    game.wake();
    // The next start no longer counts as the first, so the 9 letters must already be in the state
    // that the short session left behind.
    game.restart();
    EXPECT_FALSE(KPXGameSettings::isFirstOpen);
    EXPECT_EQ(player().userSpecial_freeLetters, 9);
}

TEST(SavedState, AFileThatCannotBeReadGivesAPlayableState) {
    const struct {
        const char* file;
        const char* bytes;
        // An empty newGSvg.save counts as no save and the player as new. Unreadable bytes in it
        // give the values of a new state too, but not a first opening. An unreadable older file
        // counts as none.
        bool isFirstOpen;
    } cases[] = {
        {"newGSvg.save", "", true},
        {"newGSvg.save", "not a save", false},
        {"gameConfigSaveJSON.save", "not a save", true},
    };
    for (const auto& [file, bytes, isFirstOpen] : cases) {
        ModelGame game;
        game.saves.write(file, bytes);
        game.start();
        EXPECT_EQ(KPXGameSettings::isFirstOpen, isFirstOpen) << file << ": " << bytes;
        EXPECT_EQ(player().coins, 150);
        EXPECT_TRUE(player().startANewMap({1}));
    }
}

TEST(SavedState, TheDailyRewardComesBackOnTheSameDayOfTheNextYear) {
    ModelGame game;
    game.start();
    // A first opening offers no daily reward, so the game is opened a second time before one is
    // claimed.
    game.restart();
    player().updateDailyRewardLastDate();
    EXPECT_FALSE(player().canShowDailyRewardDialog());
    // Unless a 29 February lies between, this lands on the same day of the year. A check of the
    // day number alone would take the reward for already claimed.
    game.run.clock.advance(365 * 24h);
    EXPECT_TRUE(player().canShowDailyRewardDialog());
}

TEST(SavedState, TimesAheadOfTheClockCountAsNow) {
    ModelGame game;
    game.start();
    constexpr std::int64_t kYearInMinutes = 365 * 24 * 60;
    player().timeLastRewardUnlocked = KPXUtils::getTimeInMinutes() + kYearInMinutes;
    player().timeLastShowRateAppDialog = KPXUtils::getTimeInMinutes() + kYearInMinutes;
    game.restart();
    // Taken as it stands, a time one year ahead would make the wait longer than a year. Counted as
    // now, it leaves exactly one full day, 86400 seconds.
    EXPECT_EQ(player().getNeedTimeToNextReview(), 24 * 3600);
    game.run.goAway(25h);
    game.restart();
    EXPECT_EQ(player().getRewardsState(0), GameConfig::kRewardUnlocked);
    EXPECT_TRUE(player().canShowRateDialog());
}

TEST(SavedState, RewardsAndTheRateRequestGoByTheCalendar) {
    ModelGame game;
    game.start();
    EXPECT_FALSE(player().canShowDailyRewardDialog());
    game.restart();
    EXPECT_TRUE(player().canShowDailyRewardDialog());
    player().updateDailyRewardLastDate();
    player().claimFreeRewardAndSetFor(0);
    // Of the three entries only the last may come back: the first is for today, and the second has
    // 0 as its middle number.
    player().addRandomNotifyData(
        {{KPXUtils::getTodaysDay(), 1'000'000'000, 1}, {1, 0, 2}, {1, 1'000'000'000, 3}});
    EXPECT_FALSE(player().canShowDailyRewardDialog());
    EXPECT_FALSE(player().canShowRateDialog());
    EXPECT_EQ(player().getFreeRewardTimeToRewardsInSecFor(0), 12 * 3600);
    EXPECT_THAT(player().getParsedRandomNotifications(),
                ElementsAre(testing::Field(&RandomNotifyData::textID, 3)));

    // 25 hours reach the next calendar day from any time of day, and also outlast the 12 hours of
    // the claimed reward and the 24 hours before the next rate request.
    game.run.goAway(25h);
    EXPECT_TRUE(player().isFreeRewardAvailableFor(0));
    game.restart();
    EXPECT_TRUE(player().canShowDailyRewardDialog());
    EXPECT_TRUE(player().canShowRateDialog());
    EXPECT_EQ(player().timeBetweenLastOpen, 25 * 60);
    EXPECT_EQ(player().getRewardsState(0), GameConfig::kRewardUnlocked);
    EXPECT_EQ(player().getRewardsState(1), GameConfig::kRewardLocked);
}

}  // namespace
}  // namespace ombrila
