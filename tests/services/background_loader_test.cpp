/*
 * Checks how level backgrounds are downloaded, cached and fetched ahead of need, with a test
 * server that records the paths it is asked for. A request either returns the path of a cached
 * picture at once or starts a download and tells the caller later. Frames have to run in between,
 * since a download ends only while the game runs. The last two tests fill the game's zone list and
 * let the loader choose the pictures itself.
 */
#include "services/game/background_loader.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "framework/core/files/files_utils.h"
#include "game/model/data/game_data.h"
#include "tests/support/services_game.h"

namespace ombrila {
namespace {

using Delivery = TestServer::Reply::Delivery;
using testing::ElementsAre;
using testing::IsEmpty;

// Four pictures are served. The names f1 and t1 are left out on purpose of the list, as is
// "missing", so a request for one of them gets no picture.
struct Backgrounds : testing::Test {
    void SetUp() override {
        ASSERT_TRUE(game.startAgreeing());
        for (const char* name : {"a1", "a2", "b1", "c1"}) server.serve(pathOf(name), {pictureBytes()});
    }

    static std::string pathOf(const std::string& name) { return "/backgrounds/" + name + ".jpg"; }
    static GCLoader& loader() { return *GCLoader::get(); }

    // An immediate result means that the picture was in the cache, and the callback then stays
    // silent. Otherwise the callback adds an entry such as "a1=a1" once the download has
    // succeeded.
    std::optional<std::string> ask(const std::string& name) {
        return loader().loadBackgroundOrUseDefault(
            name, [this, name](const std::string& got) { arrived.push_back(name + "=" + got); });
    }

    /// Zones of ten levels each.
    static void playLevel(int id) {
        // Zones take their position from the length of the list, so it must be empty at the start.
        // TUTORIAL then has levels 1 to 10, A 11 to 20, FRANCE 21 to 30, B 31 to 40 and C 41 to
        // 50. The level map gets the zone's position ten times, once for each level.
        const std::pair<std::string, std::vector<std::string>> zones[] = {{"TUTORIAL", {"t1"}},
                                                                          {"A", {"a1", "a2", "a1"}},
                                                                          {"FRANCE", {"f1"}},
                                                                          {"B", {"b1"}},
                                                                          {"C", {"c1"}}};
        for (const auto& [name, pictures] : zones) {
            const int position = static_cast<int>(GameData::zonesData.size());
            ZoneModel zone{position, position * 10 + 1, position * 10 + 10, name};
            for (const auto& picture : pictures) zone.missionsBackgroudnList.push_back({0, 0, picture});
            GameData::zonesData.push_back(std::make_shared<ZoneModel>(zone));
            GameData::map_levelsZoneOB.insert(GameData::map_levelsZoneOB.end(), 10, position);
        }
        // The model has to be set before its level number is written through the shared pointer.
        GameData::setOldLvlModel(std::make_shared<LevelModel>());
        GameData::oldLvlModel->lvlID = id;
    }

    // The game uses the server, so the server is declared first and destroyed last.
    CloudServer server;
    ServicesGame game{server};
    std::vector<std::string> arrived;
};

TEST_F(Backgrounds, APictureIsFetchedOnceAndThenComesFromTheCache) {
    ask("a1");
    game.run.runFrames(3);
    const auto path = ask("a1");
    ASSERT_TRUE(path);
    EXPECT_TRUE(GCLoader::readCachedPicture(*path));
    EXPECT_EQ(KPXFilesUtils::LoadFastBinaryImage(*path), pictureBytes());
    EXPECT_THAT(arrived, ElementsAre("a1=a1"));
    EXPECT_THAT(server.pathsBelow("/backgrounds"), ElementsAre(pathOf("a1")));
}

TEST_F(Backgrounds, OnlyTheLastCallerIsToldAndOnlyOfItsOwnPicture) {
    ask("a1");
    // The second request takes the place of the first caller. The picture a1 still reaches the
    // cache but nobody is told, and the failed download is not reported either.
    ask("missing");
    game.run.runFrames(3);
    EXPECT_THAT(arrived, IsEmpty());

    ask("a2");
    // The first round left a1 in the cache, so it is returned at once. That also drops the caller
    // waiting for a2.
    ASSERT_TRUE(ask("a1"));
    game.run.runFrames(3);
    EXPECT_THAT(arrived, IsEmpty()) << "the cached picture has taken the other's place";

    // This download begins without a caller, and the next request joins it instead of sending a
    // second one. Should the picture be in already, the path comes back and no callback is due.
    loader().loadBackgroundOrUseDefault("b1");
    const bool wasThereAlready = ask("b1").has_value();
    game.run.runFrames(3);
    EXPECT_EQ(arrived.size(), wasThereAlready ? 0U : 1U) << "whoever began the download";
    EXPECT_EQ(server.pathsBelow(pathOf("b1")).size(), 1U);
}

TEST_F(Backgrounds, AFailedDownloadLeavesNoFileAndCanBeTriedAgain) {
    // The replies are an error status, a body one byte longer than 2 MiB (2,097,152 bytes) and a
    // transfer that breaks off. None of them may leave even a partial file.
    for (const TestServer::Reply& reply : {TestServer::Reply{"sorry", 404},
                                           {std::string(2'097'153, 'x')},
                                           {.body = pictureBytes(), .delivery = Delivery::CutOff}}) {
        server.serve(pathOf("a1"), reply);
        EXPECT_FALSE(ask("a1"));
        game.run.runFrames(3);
        EXPECT_TRUE(std::filesystem::is_empty(game.savedFile("backgrounds")));
    }
    // A name that would lead out of the folder is turned down before a request is sent, so the
    // last path seen is still that of a1.
    EXPECT_FALSE(ask("../config"));
    game.run.runFrames(3);
    EXPECT_EQ(server.requests().back().path, pathOf("a1"));
    EXPECT_EQ(server.pathsBelow(pathOf("a1")).size(), 3U);
    EXPECT_THAT(arrived, IsEmpty());
}

TEST_F(Backgrounds, ADamagedPictureIsRemovedAndFetchedAgain) {
    const std::string path = game.savedFile("backgrounds/a1.bck");
    // The damage goes one layer deeper each time: a file that holds no record, a record that
    // cannot be decrypted, and a sound record whose content is not a picture.
    const Action damages[] = {
        [&] { writeAtomically(path, "no record"); },
        [&] { KPXFilesUtils::writeByteToFile("does not decrypt", path); },
        [&] { KPXFilesUtils::ReSaveFastBinaryImage("a1.bck", "no picture"); },
    };
    for (const Action& damage : damages) {
        // From the second pass on, this request meets the file damaged in the pass before, and has
        // to answer as if nothing were cached.
        EXPECT_FALSE(ask("a1"));
        game.run.runFrames(3);
        ASSERT_TRUE(GCLoader::readCachedPicture(path));
        damage();
        EXPECT_FALSE(GCLoader::readCachedPicture(path));
    }
}

TEST_F(Backgrounds, TheScanTakesReachedZonesLatestFirstAndSurvivesAReload) {
    playLevel(31);
    loader().checkWhichBackgroundsNeedsToBeDownloaded();
    // The zone list is emptied while the scan is still under way, so the scan must not go back to
    // it for the remaining names.
    GameData::zonesData.clear();
    game.run.runFor(5s);
    // Level 31 is the first of zone B. B therefore comes first, then A, whose repeated a1 is
    // fetched once. TUTORIAL and FRANCE are passed over, and C has not been reached.
    EXPECT_THAT(server.pathsBelow("/backgrounds"), ElementsAre(pathOf("b1"), pathOf("a1"), pathOf("a2")));
}

TEST_F(Backgrounds, TheZoneAheadIsFetchedUntilTheGameGoesToTheBackground) {
    // Level 5 lies in TUTORIAL, so the zone ahead is A with a1 and a2. The game leaves after 100
    // ms, when only a1 has been asked for, and a2 is not taken up after the return.
    playLevel(5);
    loader().downloadNextZoneBackgrounds();
    game.run.runFor(100ms);
    game.run.goAway(1min);
    game.run.runFor(5s);
    EXPECT_THAT(server.pathsBelow("/backgrounds"), ElementsAre(pathOf("a1")));
}

}  // namespace
}  // namespace ombrila
