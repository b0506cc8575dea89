/*
 * Runs a real game through TestPlayer and asks the one background controller for pictures by name.
 * Loading takes frames, so the tests wait for the active name, or a fixed time, before they judge.
 * The cached .bck files in the player's save folder are damaged or checked directly on disk.
 */
#include "game/screens/background/background.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/draw/image.h"
#include "engine/scene/node.h"
#include "game/model/gc.h"
#include "tests/support/test_player.h"

namespace ombrila {
namespace {

BackgroundCtrl& background() {
    return *BackgroundCtrl::background();
}

bool comesToShow(TestPlayer& player, const std::string& name) {
    return player.waitUntil([&] { return background().getActiveBackground() == name; });
}

TEST(Background, ADamagedPictureGivesTheDefaultAndIsFetchedAgain) {
    TestPlayer player;
    player.enterLevel();
    const auto cached = player.ownSaveFolder.write("backgrounds/1-japan.bck", "not a picture");
    // Without another choice first, the default expected below could simply be what was showing
    // already.
    background().setBackground("1-france");

    background().setBackground("1-japan");
    EXPECT_TRUE(comesToShow(player, BackgroundCtrl::kDefaultPicture));
    // The bad file has to go, or the second request would read it again instead of downloading.
    EXPECT_FALSE(std::filesystem::exists(cached));

    background().setBackground("1-japan");
    EXPECT_TRUE(comesToShow(player, "1-japan"));
}

TEST(Background, ALevelOpensOverItsDamagedPicture) {
    TestPlayer player;
    player.skipTo(6);
    ASSERT_TRUE(comesToShow(player, "1-forest"));
    const auto cached = player.ownSaveFolder / "backgrounds/1-forest.bck";
    std::filesystem::resize_file(cached, std::filesystem::file_size(cached) / 2);

    player.restart();
    player.win(1);
    EXPECT_TRUE(comesToShow(player, "1-forest"));
}

TEST(Background, APictureThatComesLateDoesNotReplaceALaterChoice) {
    TestPlayer player;
    player.enterLevel();
    // The first time it is downloaded, and the second time read from the cache.
    for (int time = 0; time < 2; ++time) {
        // No frame passes between the two requests, so the first is still loading when the second
        // is made.
        background().setBackground("1-japan");
        background().setBackground("1-france");
        player.wait(2s);
        // Shows that the dropped picture did arrive; otherwise a download that never ended would
        // pass too.
        ASSERT_TRUE(std::filesystem::exists(player.ownSaveFolder / "backgrounds/1-japan.bck"));
        EXPECT_EQ(background().backgroundTex->picture.name(), "Backgrounds/1-france");
        EXPECT_EQ(background().backgroundTex->color.a, 1);
    }
}

TEST(Background, NoTurningOfTheDeviceUncoversAnEdge) {
    TestPlayer player;
    for (const float rate : {9.0f, -9.0f}) {
        player.device.turning = glm::vec3{rate};
        player.restart();
        player.wait(2s);
        const Vec2 drift = background().movebleObjGyro->localPosition();
        // A positive product means equal signs: a drift of -3 at a rate of -9 gives 27.
        EXPECT_GT(drift.x * rate, 0);
        // The left overhang is negative: at -40, say, the picture could drift 40 units either way.
        EXPECT_LE(std::max(std::abs(drift.x), std::abs(drift.y)), -BackgroundCtrl::kOverhang.left);
    }
}

}  // namespace
}  // namespace ombrila
