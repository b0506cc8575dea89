/*
 * Starts the whole game under bad conditions: no backend, a configuration that forces an update,
 * and a save folder full of entries that are not regular files. Each test prepares a temporary
 * folder, hands it to a TestPlayer as backend or save folder, and allows the number of exceptions
 * that such a start may log. It then checks the panels that stand, the links that were opened or
 * the progress that was kept.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "framework/ui/text/localization.h"
#include "game/model/gc.h"
#include "tests/support/test_player.h"

namespace ombrila {
namespace {

using testing::ElementsAre;

constexpr int kLinesOfAStoppedStart = 1;

// The key is looked up anew at each poll, so the comparison uses the text as it stands at that
// moment.
bool waitForText(TestPlayer& player, const std::string& key) {
    return player.waitUntil([&] { return TestPlayer::reads(KPXLoc::Get(key)); });
}

TEST(StartUp, WithoutInternetTheGameSaysSoAndCanBePlayed) {
    const TempFolder empty;
    // The path lies in an empty folder and is never created, so each fetch fails without any
    // network being involved.
    TestPlayer player{{.settings = {{"backend", "file://" + (empty / "nowhere").string()}}}};
    player.allowedExceptions = kLinesOfAStoppedStart;
    ASSERT_TRUE(waitForText(player, "global_no_internet_connection"));
    player.wait(5s);
    EXPECT_THAT(player.panels(), ElementsAre("StartLogoUI", "DialogUI"));

    player.tap("btnYES");
    player.win(2);
    EXPECT_TRUE(GC::game()->isWonLevel(2));
}

TEST(StartUp, AForcedUpdateLeadsOnlyToTheStore) {
    const TempFolder backend;
    backend.write("config.json", R"({"versionApp_Android": "9.0.0", "versionApp_iOS": "9.0.0",
        "versionForceUpdate": true, "versionUrlAndroid": "https://store.example/game",
        "versionUrlIOS": "https://store.example/game", "apiJsonVersion": 1, "ads": []})");
    TestPlayer player{{.settings = {{"backend", "file://" + backend.path().string()}}}};
    player.allowedExceptions = kLinesOfAStoppedStart;
    // A start goes by the configuration that the one before it fetched.
    player.wait(3s);
    player.restart();
    ASSERT_TRUE(waitForText(player, "global_update_your_game"));

    // The second visit proves that the dialog outlives the trip to the store: after 20 minutes
    // away its button must open the link again.
    for (int visit = 0; visit < 2; ++visit) {
        player.tap("btnYES");
        player.wait(1s);
        player.away(20min);
    }
    player.wait(5s);
    EXPECT_THAT(player.device.openedLinks,
                ElementsAre("https://store.example/game", "https://store.example/game"));
    EXPECT_THAT(player.panels(), ElementsAre("StartLogoUI", "DialogUI"));
}

TEST(StartUp, AFileInTheSaveFolderThatIsNoRegularFileCountsAsDamaged) {
    const TempFolder saves;
    for (const char* name : {"newGSvg.save", "gameConfigSaveJSON.save", "log.log", "remote_config.json",
                             "notifications.json", "analytics.jsonl", "game_services.json"}) {
        // Opening a FIFO for reading normally blocks until someone writes to it, so a start that
        // simply opened these files would hang.
        ASSERT_EQ(::mkfifo((saves / name).c_str(), 0600), 0) << name;
    }
    // Reading this one to its end would never finish, as /dev/zero has none.
    std::filesystem::create_symlink("/dev/zero", saves / "preferences.json");
    TestPlayer player{{.saveFolder = saves.path()}};
    // The old save is no more than damaged, and stays.
    player.allowedExceptions = 2;
    player.enterLevel();
    player.win(1);
    // The win has to come back from disk, which shows that saving works again once the damaged
    // entry is out of the way.
    player.restart();
    player.enterLevel();
    EXPECT_TRUE(GC::game()->isWonLevel(1));
    // Each is kept beside as a damaged one; those that are written again are regular files now.
    for (const char* name : {"newGSvg.save", "preferences.json", "log.log", "game_services.json"}) {
        const std::filesystem::path file = saves / name;
        // symlink_status looks at the entry itself, so the link to /dev/zero counts as the link
        // that was moved.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(file.string() + ".damaged")))
            << name;
        EXPECT_NE(std::filesystem::status(file).type(), std::filesystem::file_type::fifo) << name;
    }
}

}  // namespace
}  // namespace ombrila
