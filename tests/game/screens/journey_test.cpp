#include "engine/draw/image.h"
#include "game/screens/journey/missions_ui.h"
#include "game/screens/journey/zone_cell.h"
#include "tests/support/menu_player.h"

namespace ombrila {
namespace {

/// Taps the card of the zone at that place in the journey, or the wheel of the level in a zone.
void tapCell(const char* panel, int position, const char* button) {
    const auto& list = static_cast<VelqoInfinityGridPanel&>(*KPX::findUI(panel));
    for (const KPXButtonBaseScript* cell : list.gridPanel->items()) {
        if (cell->btnID == position) return TestPlayer::tapAtOnce(*cell->node().findDeep(button));
    }
    ADD_FAILURE() << "No cell shows position " << position;
}

void tapZone(int position) {
    tapCell("JourneyUI", position, "btnOpenMissions");
}

void tapLevel(int id) {
    tapCell("MissionsUI", id - GameData::getZoneForLevel(id)->fromID, "btnClick");
}

TEST(Journey, LeadsToAnOldLevelAndBackWithNoProgressLost) {
    MenuPlayer player{8};
    EXPECT_TRUE(player.reads("Level 8"));

    player.open("btnPlane", {"JourneyUI"});
    tapZone(1);
    player.settleOn({"MissionsUI"});
    EXPECT_TRUE(player.reads("Forest"));
    player.open("btnClose", {"JourneyUI"});

    tapZone(0);
    player.settleOn({"MissionsUI"});
    tapLevel(4);
    player.settleOn({"GamesUI"});
    EXPECT_EQ(GC::activeLevel.level, 4);

    player.open("btnClose", kMenu);
    player.open("btnPlane", {"JourneyUI"});
    tapZone(1);
    player.settleOn({"MissionsUI"});
    tapLevel(8);
    player.settleOn({"GamesUI"});
    EXPECT_EQ(GC::activeLevel.level, 8);
    EXPECT_TRUE(GC::game()->isWonLevel(7));
}

TEST(Journey, LockedZonesAndLevelsDoNotOpen) {
    MenuPlayer player{8};
    player.open("btnPlane", {"JourneyUI"});
    tapZone(2);
    player.settleOn({"JourneyUI"});

    tapZone(1);
    player.settleOn({"MissionsUI"});
    tapLevel(9);
    player.settleOn({"MissionsUI"});

    player.open("btnClose", {"JourneyUI"});
    player.open("btnClose", kMenu);
}

TEST(Journey, OpensAtTheCurrentZoneAndTheLastOneEndsWithTheLevels) {
    MenuPlayer player{8};
    const int last = GameData::getMaxLevels() - 1;
    player.skipTo(last);
    player.open("btnClose", kMenu);
    player.open("btnPlane", {"JourneyUI"});
    const ZonePtr zone = GameData::getZoneForLevel(last);
    EXPECT_TRUE(player.reads(std::to_string(zone->fromID) + " - " + std::to_string(last)));

    tapZone(zone->zonePosID);
    player.settleOn({"MissionsUI"});
    EXPECT_EQ(MissionsUI::create()->getCount(), last - zone->fromID + 1);
    tapLevel(last);
    player.settleOn({"GamesUI"});
}

TEST(Journey, KeepsItsPicturesOnlyWhileItShows) {
    MenuPlayer player{8};
    const auto pictures = [] {
        int count = 0;
        const auto& list = static_cast<VelqoInfinityGridPanel&>(*KPX::findUI("JourneyUI"));
        for (const KPXButtonBaseScript* cell : list.gridPanel->items()) {
            count +=
                static_cast<bool>(static_cast<const BtnOneWorldScript*>(cell)->backgroundSprite->picture);
        }
        return count;
    };
    for (int show = 0; show < 2; ++show) {
        player.open("btnPlane", {"JourneyUI"});
        EXPECT_GE(pictures(), 3) << show;
        player.open("btnClose", kMenu);
        EXPECT_EQ(pictures(), 0) << show;
    }
}

TEST(Journey, ATapOnAScreenThatIsBeingLeftOpensNothingElse) {
    MenuPlayer player{8};
    player.tap("btnPlane");
    player.wait(30ms);
    player.tapAtOnce("MainMenuUI", "btnPlay");
    player.settleOn({"JourneyUI"});

    tapZone(1);
    player.wait(30ms);
    player.tapAtOnce("JourneyUI", "btnClose");
    player.settleOn({"MissionsUI"});
    player.open("btnClose", {"JourneyUI"});
    player.open("btnClose", kMenu);

    player.tap("btnPlay");
    player.tapAtOnce("MainMenuUI", "btnSettings");
    player.settleOn({"GamesUI"});
}

}  // namespace
}  // namespace ombrila
