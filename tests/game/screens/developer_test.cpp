/*
 * Presses the function keys of the developer panels in several build types, and checks what the
 * panels show and change. The reset is tested on a temporary folder that holds both the game's
 * files and similar foreign ones: after the game has quit, the folder must contain exactly the
 * foreign ones.
 */
#include <filesystem>
#include <set>

#include "engine/base/files.h"
#include "framework/core/data/tuning_data.h"
#include "services/cloud/cloud.h"
#include "services/promotion/our_ads.h"
#include "tests/support/menu_player.h"

namespace ombrila {
namespace {

namespace fs = std::filesystem;

void press(MenuPlayer& player, Key key) {
    engine().keyboard().press(key);
    // The key is held for a second of game time, so the frames in between see it down; releasing
    // it lets the same key be pressed again.
    player.wait(1s);
    engine().keyboard().release(key);
}

TEST(DeveloperPanels, NoKeyOpensThemInOtherBuilds) {
    for (const char* build : {"Release", "Test"}) {
        MenuPlayer player{8, {.settings = {{"buildType", build}}}};
        for (const Key key : {Key::F1, Key::F2, Key::F3}) press(player, key);
        EXPECT_EQ(player.panels(), kMenu) << build;
    }
}

TEST(DeveloperPanels, EachHasItsKey) {
    MenuPlayer player{8, {.settings = {{"buildType", "Developer"}}}};
    press(player, Key::F1);
    EXPECT_TRUE(player.reads("show dialog"));
    // The first panel stops the game's time while it is open, and closing it must start time
    // again, or the game would stay frozen.
    EXPECT_EQ(engine().time().scale, 0);
    player.open("btnResume", kMenu);
    EXPECT_EQ(engine().time().scale, 1);

    press(player, Key::F2);
    EXPECT_TRUE(player.reads("Sending logs"));
    player.open("btnClose", kMenu);

    const auto coins = GC::game()->coins;
    press(player, Key::F3);
    player.open("btnAddCoins", kMenu);
    EXPECT_EQ(GC::game()->coins, coins + 70'000);
}

TEST(DeveloperPanels, TheResetDeletesAllOfTheGamesFilesAndNoOthers) {
    const TempFolder folder;
    // Several of these look like the game's own files, so a reset that went by ending or folder
    // would delete too much. The folder "data" is listed because the walk at the end reports
    // folders as well as files.
    const std::set<std::string> foreign{
        "notes.txt", "other.save",     "other.save.new",  "log.log.damaged-notes",
        "data",      "data/table.csv", "data/holiday.png"};
    {
        // The player lives in this inner block, so the game has shut down before the folder is
        // read.
        MenuPlayer player{50, {.saveFolder = folder.path(), .settings = {{"buildType", "Developer"}}}};
        for (const std::string& name : foreign) {
            if (name != "data") writeAtomically(folder.path() / name, "mine");
        }
        // What a server, a crash or a damaged file would have left.
        KPXData::saveToResourceFile("[]", KPXCloud::KEY_MAIN_DATA);
        // These entries name the photos other.png and next.png, which makes data/other.png and
        // data/next.png.new the game's files. No entry names data/holiday.png, so it has to stay.
        KPX::settingsSave(KPXOurAds::KEY_our_ads_s,
                          std::string{R"([{"game": "Other", "priority": 1, "ios": "",
            "android": "", "photoAndroid": "ads/other.png", "photoiOS": ""}, {"game": "Next", "priority": 1,
            "ios": "", "android": "", "photoAndroid": "ads/next.png", "photoiOS": ""}])"});
        fs::create_directory(folder.path() / "backgrounds");
        for (const char* name : {"newGSvg.save.damaged", "newGSvg.save.damaged2", "preferences.json.damaged",
                                 "remote_config.json.new", "data/mainData.new", "data/other.png",
                                 "data/next.png.new", "backgrounds/1-usa.bck", "backgrounds/2-usa.bck.new"}) {
            writeAtomically(folder.path() / name, "the game's");
        }
        player.away(1min);
        press(player, Key::F1);
        player.tapAtOnce("DeveloperUI", "btnReset");
        EXPECT_TRUE(engine().isQuitRequested());
    }
    std::set<std::string> left;
    for (const auto& file : fs::recursive_directory_iterator(folder.path())) {
        left.insert(file.path().lexically_relative(folder.path()).string());
    }
    // Comparing whole sets catches both a game file left behind and a foreign one deleted.
    EXPECT_EQ(left, foreign);
}

}  // namespace
}  // namespace ombrila
