/*
 * Plays the installed program from outside, with real mouse events. A scout, which is the game run
 * inside the test, first walks the same screens and notes where to press; these places become one
 * xdotool command. The command is repeated against the real process until its save file shows
 * level one as won, and the recorded sound is then examined. Scout and program must lay out their
 * screens alike, or the strokes miss.
 */
#include <algorithm>
#include <csignal>
#include <cstdlib>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/installation.h"
#include "engine/base/files.h"
#include "game/board/wheel/wheel_letter.h"
#include "game/model/gc.h"
#include "tests/support/own_display.h"
#include "tests/support/test_player.h"
#include "tools/pilot/sight.h"

namespace ombrila {
namespace {

namespace fs = std::filesystem;

/// The installed program in a process of its own, with its sound going to a file.
class RealGame {
public:
    // The environment is set before the fork so that the child inherits it. The parent returns at
    // once; the child becomes the program, or leaves by `_exit` so that it never runs on as a
    // second copy of the tests.
    RealGame(const fs::path& saveFolder, const fs::path& recording) {
        ::setenv("LC_ALL", "C", 1);
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        const fs::path program = programFolder() / "ombrila";
        process_ = ::fork();
        if (process_ != 0) return;
        ::execl(program.c_str(), program.c_str(), "--save-dir", saveFolder.c_str(), nullptr);
        ::_exit(EXIT_FAILURE);
    }

    /// Returns the program's wait status.
    int quit() const {
        ::kill(process_, SIGTERM);
        // Stays -1 if waiting fails, which the caller's comparison with 0 then catches.
        int status = -1;
        ::waitpid(process_, &status, 0);
        // Zero means that the program ended by itself with success; had the signal killed it, the
        // status would differ.
        return status;
    }

private:
    pid_t process_;
};

/// xdotool's words for one stroke through the world points.
std::string strokeThrough(const std::vector<Vec2>& points) {
    constexpr Vec2 kWindow{405, 720};
    std::string words;
    for (const Vec2& point : points) {
        // World y runs upwards from the middle and pixels run downwards from the top. (0, 0)
        // becomes (202.5, 360), the centre, and (0, 1) becomes (202.5, 0), the top edge.
        const Vec2 pixel = (kWindow + Vec2{point.x, -point.y} * kWindow.y) / 2.0f;
        words += fmt::format(" mousemove --window %1 {:.0f} {:.0f}", pixel.x, pixel.y);
        // Pressed once the pointer is on the first point. A single point therefore makes a tap,
        // several a drag.
        if (&point == &points.front()) words += " mousedown 1";
    }
    return words + " mouseup 1 sleep 0.3";
}

/// A hand that cannot see: it taps where the pilot found these buttons, and then draws the three
/// letters of the first level in every order.
std::string blindRound(TestPlayer& scout, std::initializer_list<const char*> buttons) {
    // `--sync` waits until the window exists, and `%1` in the strokes refers to the window found
    // here. The single quotes keep the shell off the `$`.
    std::string words = "xdotool search --sync --onlyvisible --name '^Ombrila$'";
    for (const char* button : buttons) {
        EXPECT_TRUE(scout.waitUntil([&] { return !sight::nodesNamed(button).empty(); })) << button;
        // Lets the screen settle before the position is read.
        scout.wait(1s);
        for (const Node* node : sight::nodesNamed(button)) words += strokeThrough({node->worldPosition()});
        // The scout presses too, so that the next button appears for it.
        scout.tap(button);
    }
    scout.enterLevel();
    const std::vector<LetterInputScript*> wheel = sight::readyWheel();
    // Must start sorted: `next_permutation` reports the end on wrapping round, so all six orders
    // come up, from 0 1 2 to 2 1 0.
    std::array<std::size_t, 3> order{0, 1, 2};
    do {
        std::vector<Vec2> points;
        for (const std::size_t index : order) points.push_back(wheel.at(index)->node().worldPosition());
        words += strokeThrough(points);
    } while (std::ranges::next_permutation(order).found);
    return words;
}

bool hasWonLevelOne(const fs::path& saveFolder) {
    // Reads a copy, so the second game never opens the folder the running one is using. A save not
    // yet written counts as an empty file.
    const TempFolder copy;
    copy.write("newGSvg.save", readFile(saveFolder / "newGSvg.save").value_or(""));
    TestPlayer reader{{.saveFolder = copy.path()}};
    return GC::game()->isWonLevel(1);
}

/// Returns whether anything but silence was played on the way.
bool winLevelOneAloud(const fs::path& saveFolder, const std::string& round) {
    constexpr int kMostRounds = 60;
    const TempFolder studio;
    const RealGame game{saveFolder, studio / "sound.raw"};
    // Looks before each round, so the play stops at the first win and otherwise after 60 rounds.
    for (int count = 0; count < kMostRounds && !hasWonLevelOne(saveFolder); ++count) {
        EXPECT_EQ(std::system(round.c_str()), 0);
    }
    // The program has to end before the recording is read, or its last part could be missing.
    EXPECT_EQ(game.quit(), 0);
    EXPECT_TRUE(hasWonLevelOne(saveFolder));
    const std::string sound = readFile(studio / "sound.raw").value_or("");
    // An empty recording would also pass for silence below, so it is ruled out first.
    EXPECT_FALSE(sound.empty());
    // Silence is a run of zero bytes; a single other byte counts as sound.
    return sound.find_first_not_of('\0') != std::string::npos;
}

TEST(RealGame, ANewPlayerWinsLevelOneWithTheMouseAndHearsIt) {
    if (ranOnOwnDisplay()) return;
    // The scout lives only inside the lambda and is gone before the program starts.
    const std::string round = [] {
        TestPlayer scout;
        return blindRound(scout, {"btnAccept", "btnYES"});
    }();
    const TempFolder saveFolder;
    EXPECT_TRUE(winLevelOneAloud(saveFolder.path(), round));
}

TEST(RealGame, IsSilentWithBothSwitchesOff) {
    if (ranOnOwnDisplay()) return;
    const TempFolder saveFolder;
    const std::string round = [&] {
        // Uses today's date, so that the reward taken by the scout also counts as taken for the
        // real program, and the same save folder, so that the switches carry over.
        TestPlayer scout{{.date = RealClock{}.calendar(), .saveFolder = saveFolder.path()}};
        scout.enterLevel();
        for (const char* name : {"btnClose", "btnSettings", "switchMusic", "switchSound", "btnClose"})
            scout.tap(name);
        // Takes the daily reward, which would lie over the menu at the next start.
        scout.restart();
        scout.enterLevel();
        scout.tap("btnClose");
        // The save is no longer new, so the round starts from the menu's play button instead of
        // the two first-start buttons.
        return blindRound(scout, {"btnPlay"});
    }();
    EXPECT_FALSE(winLevelOneAloud(saveFolder.path(), round));
}

}  // namespace
}  // namespace ombrila
