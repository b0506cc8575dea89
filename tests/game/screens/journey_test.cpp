/*
 * Walks from the main menu through the journey's list of zones to a zone's list of levels and into
 * a level, and back again. Cells are found by their position in the open list and tapped directly,
 * then the player waits until just the expected panels are left. Other tests look into the cells
 * themselves, at stars, letters and pictures. The player mostly stands at level 8, so levels 1 to
 * 7 are won and later ones are locked.
 */
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "framework/ui/text/label.h"
#include "game/screens/journey/level_cell.h"
#include "game/screens/journey/missions_ui.h"
#include "game/screens/journey/zone_cell.h"
#include "tests/support/menu_player.h"

namespace ombrila {
namespace {

/// Taps the card of the zone at that place in the journey, or the wheel of the level in a zone.
void tapCell(const char* panel, int position, const char* button) {
    // The cast holds for the two panels used here, both of them lists; the panel must be open when
    // this is called.
    const auto& list = static_cast<VelqoInfinityGridPanel&>(*KPX::findUI(panel));
    // Looks through the cells that the list has now, without scrolling. A position that none of
    // them stands for is reported as a failure.
    for (const KPXButtonBaseScript* cell : list.gridPanel->items()) {
        if (cell->btnID == position) return TestPlayer::tapAtOnce(*cell->node().findDeep(button));
    }
    ADD_FAILURE() << "No cell shows position " << position;
}

void tapZone(int position) {
    tapCell("JourneyUI", position, "btnOpenMissions");
}

void tapLevel(int id) {
    // A cell's position counts from the start of its zone: in a zone that begins at level 6, level
    // 8 has position 2.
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
    // Having played level 4 again, the player must still be able to open level 8, the newest one.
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
    // Settling on the same panel shows that the tap opened nothing. Below, level 9 is refused in
    // the same way, one past the current level.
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
    // The zone's range has to end at the last level that exists, even if the zone itself was
    // planned to be longer.
    EXPECT_TRUE(player.reads(std::to_string(zone->fromID) + " - " + std::to_string(last)));

    // Nothing was scrolled before this tap, so it succeeds only if the journey opened with this
    // zone's cell in place.
    tapZone(zone->zonePosID);
    player.settleOn({"MissionsUI"});
    // Both ends count: levels 101 to 110 would be 110 - 101 + 1 = 10 cells.
    EXPECT_EQ(MissionsUI::create()->getCount(), last - zone->fromID + 1);
    tapLevel(last);
    player.settleOn({"GamesUI"});
}

/// What a label covers in the world: its text's size about its centre.
Rect inkOf(const Text& label) {
    // Uses the size of the text and not of its node, which may be larger than the letters. Turning
    // two opposite corners into world points is enough as long as the label is not rotated.
    const Transform toWorld = label.node().toWorld();
    const Vec2 half = label.preferredSize() / 2.f;
    return {toWorld * -half, toWorld * half};
}

// The stars of won levels stand clear of their letters, and the rows of a small zone stand in the
// middle of the sheet, under the zone's picture.
TEST(Journey, AZoneShowsItsLevelsPlainlyAndInTheMiddleOfItsSheet) {
    MenuPlayer player{8};
    player.open("btnPlane", {"JourneyUI"});
    for (const int zone : {0, 1}) {
        tapZone(zone);
        player.settleOn({"MissionsUI"});
        const auto& list = static_cast<VelqoInfinityGridPanel&>(*KPX::findUI("MissionsUI"));
        int stars = 0;
        for (const KPXButtonBaseScript* item : list.gridPanel->items()) {
            const auto& cell = static_cast<const BtnOneLevelScript&>(*item);
            if (!cell.won->node().isActiveInScene()) continue;
            const Rect star = cell.won->node().find("star")->worldRect();
            ++stars;
            for (const VelqoLabel* letter : cell.letterLabels) {
                if (!letter->node().isActiveInScene()) continue;
                EXPECT_FALSE(star.overlaps(inkOf(*letter))) << cell.levelID;
            }
        }
        // Of the seven won levels five are in the first zone and two in the second. Without this
        // bound the overlap check would pass even if no star was shown.
        EXPECT_GE(stars, zone == 0 ? 5 : 2);
        if (zone == 0) {
            // Two rows, with as much room above them as below, above the banner's.
            const Rect view = list.mainScrollView->node().worldRect();
            // The first item is in the top row, so this is the empty space between the view's
            // upper edge and the cells.
            const float above = view.max.y - list.gridPanel->items().front()->node().worldRect().max.y;
            EXPECT_GT(above, view.size().y / 10) << "not at the top of an empty sheet";
        }
        player.open("btnClose", {"JourneyUI"});
    }
}

TEST(Journey, KeepsItsPicturesOnlyWhileItShows) {
    MenuPlayer player{8};
    const auto pictures = [] {
        int count = 0;
        // The panel can still be found after it was closed, which makes it possible to count its
        // pictures then.
        const auto& list = static_cast<VelqoInfinityGridPanel&>(*KPX::findUI("JourneyUI"));
        for (const KPXButtonBaseScript* cell : list.gridPanel->items()) {
            count +=
                static_cast<bool>(static_cast<const BtnOneWorldScript*>(cell)->backgroundSprite->picture);
        }
        return count;
    };
    // The second round shows that the pictures released on closing are loaded again.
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
    // After 30 ms the menu is on its way out but can still be hit, so the play button gets a tap
    // that must be ignored.
    player.wait(30ms);
    player.tapAtOnce("MainMenuUI", "btnPlay");
    player.settleOn({"JourneyUI"});

    tapZone(1);
    player.wait(30ms);
    // The same for closing: if this tap counted, the journey would not be there to return to from
    // the zone.
    player.tapAtOnce("JourneyUI", "btnClose");
    player.settleOn({"MissionsUI"});
    player.open("btnClose", {"JourneyUI"});
    player.open("btnClose", kMenu);

    player.tap("btnPlay");
    // Here not even one frame is waited for between the two taps, and the first one wins.
    player.tapAtOnce("MainMenuUI", "btnSettings");
    player.settleOn({"GamesUI"});
}

}  // namespace
}  // namespace ombrila
