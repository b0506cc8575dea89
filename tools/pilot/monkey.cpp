/*
 * Plays the game by chance. For each action one roll picks a kind of input, a second look at the
 * scene picks where it lands, and the pilot's own spell, stroke, click, tap, drag, wait or away
 * carries it out, running the frames that it needs. Targets and wheel letters are looked up anew
 * for each action, since the frames in between may have moved or removed the nodes.
 */
#include "engine/input/pointer.h"
#include "game/board/wheel/wheel_letter.h"
#include "game/model/gc.h"
#include "tools/pilot/pilot.h"
#include "tools/pilot/sight.h"

namespace ombrila {
namespace {

using std::chrono::milliseconds;
using std::chrono::minutes;

// The list must not be empty, as there is then no index to draw. The result is a reference into
// the list, so the list has to outlive its use.
template <class T>
const T& anyOf(const std::vector<T>& things, Random& random) {
    return things[static_cast<std::size_t>(random.range(0, static_cast<int>(things.size())))];
}

}  // namespace

void Pilot::monkey(int actions) {
    for (int action = 0; action < actions; ++action) {
        monkeyAround();
        // Mostly within an animation, where the trouble is.
        wait(milliseconds{random_.range(0, 400)});
    }
}

void Pilot::monkeyAround() {
    const Vec2 screen = engine_->scene().canvas().size();
    const auto anywhere = [&] { return Vec2{random_.range(0.0f, screen.x), random_.range(0.0f, screen.y)}; };
    const auto anyTarget = [&] {
        std::vector<Node*> targets = sight::tappable();
        // Or the many cells and letters would hide the few buttons.
        if (random_.range(0, 3) > 0)
            std::erase_if(targets, [](Node* node) { return !node->name().starts_with("btn"); });
        return targets.empty() ? toWorld(anywhere()) : *sight::tapPoint(*anyOf(targets, random_));
    };
    const std::vector<LetterInputScript*> wheel = sight::readyWheel();

    // The bounds add up: 20 to 27 is a stroke over random letters, 28 to 61 a single click.
    // Without a ready wheel a roll below 28 falls through to that click.
    const int percent = random_.range(0, 100);
    if (percent < 20 && !wheel.empty()) {
        const std::vector<WordPtr> locked = GC::getActiveLevel()->getLockedWords();
        // Rolls of 4 to 19 choose among the locked words and 0 to 3 among all words of the level.
        // The full list also steps in when no word is locked, because anyOf cannot draw from an
        // empty one.
        spell(anyOf(locked.empty() || percent < 4 ? GC::getActiveLevel()->words : locked, random_)
                  ->wordToEqual);
    } else if (percent < 28 && !wheel.empty()) {
        // At least one point, since stroke reads the first and the last. Letters are drawn with
        // repetition, so a stroke may come back to one.
        std::vector<Vec2> points(static_cast<std::size_t>(random_.range(1, 9)));
        for (Vec2& point : points) point = anyOf(wheel, random_)->node().worldPosition();
        stroke(points);
    } else if (percent < 62) {
        click(anyTarget());
    } else if (percent < 72) {
        const Vec2 target = anyTarget();
        click(target);
        wait(milliseconds{random_.range(0, 120)});
        // Rolls of 62 to 67 hit the same spot twice, and 68 to 71 look for a new target after the
        // wait.
        click(percent < 68 ? target : anyTarget());
    } else if (percent < 78) {
        tap(anywhere());
    } else if (percent < 86) {
        const Vec2 from = anywhere();
        drag(from, anywhere());
    } else if (percent < 96) {
        wait(milliseconds{random_.range(0, 6000)});
    } else {
        // Half of the absences begin with a finger on the glass.
        if (percent % 2 == 0) engine_->pointer().press(anyTarget());
        away(minutes{anyOf(std::vector{0, 1, 11, 25 * 60}, random_)});
    }
}

}  // namespace ombrila
