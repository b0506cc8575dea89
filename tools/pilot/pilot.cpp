/*
 * Drives the engine frame by frame on a virtual clock. Time passes in runFrame, which moves the
 * clock by one fixed step and then lets the engine run, while away and restart make it jump.
 * Waiting is a loop of such frames until a condition holds or the limit is reached. Input is a
 * change of the pointer or keyboard followed by a frame in which the game meets it. Tapping by
 * name and spelling first wait until sight finds their target, then pass world points to click or
 * stroke.
 */
#include "tools/pilot/pilot.h"

#include <algorithm>

#include "app/game_scene.h"
#include "engine/base/utf8.h"
#include "engine/input/pointer.h"
#include "game/board/wheel/wheel_letter.h"
#include "game/model/gc.h"
#include "platform/sdl/screenshot.h"
#include "tools/pilot/sight.h"

namespace ombrila {

// The clock and the codec are handed to the machine, so they have to stay declared before it in
// the class. The flipped seed starts the pilot's choices on another sequence than the plain seed,
// which goes to the game.
Pilot::Pilot(Device& device, const Flight& flight)
    : clock(flight.date),
      codec_(flight.largestFrame),
      machine_{.clock = clock,
               .device = device,
               .pictureCodec = codec_,
               .audioOutput = flight.audioOutput,
               .resourceFolder = flight.resourceFolder,
               .saveFolder = flight.saveFolder,
               .settings = flight.settings,
               .seed = flight.seed},
      random_(~flight.seed) {
    restart();
}

void Pilot::restart(Duration time) {
    // The old engine goes before the clock moves, so it sees nothing of the time between, and
    // before the new one is built, so the two never exist together.
    engine_.reset();
    clock.advance(time);
    buildGameScene(engine_.emplace(machine_));
}

void Pilot::runFrame() {
    // A quit that was asked for in one frame ends the run at the start of the next.
    if (engine_->isQuitRequested()) throw PilotError("the game has quit");
    if (beforeClockMoves) beforeClockMoves();
    clock.advance(kFrame);
    if (afterClockMoves) afterClockMoves();
    engine_->runFrame();
    if (afterEachFrame) afterEachFrame();
}

void Pilot::wait(Duration time) {
    // Waits last whole frames: 100 ms takes six of them, as five make only 83.3 ms. A time of zero
    // runs none.
    waitUntil([] { return false; }, time);
}

bool Pilot::waitUntil(const std::function<bool()>& isReached, Duration limit) {
    // The condition is tested before the time, so one that comes true in the last frame still
    // counts, and one that already holds costs no frame.
    for (const Duration end = clock.now() + limit; !isReached(); runFrame()) {
        if (clock.now() >= end) return false;
    }
    return true;
}

void Pilot::press(Key key) {
    engine_->keyboard().press(key);
    // The frame has to run while the key is down, or the game would never find it held.
    runFrame();
    engine_->keyboard().release(key);
}

void Pilot::away(Duration time) {
    engine_->setPaused(true);
    // No frame runs during the pause, so the game meets the whole absence at once in the frame
    // after it.
    clock.advance(time);
    engine_->setPaused(false);
    runFrame();
}

Vec2 Pilot::toWorld(Vec2 point) {
    const Node& canvas = engine_->scene().canvas();
    // The given y counts down from the top while the canvas counts upwards. On a canvas from -500
    // to 500, a y of 100 becomes 400.
    return canvas.toWorld() * Vec2{canvas.rect().min.x + point.x, canvas.rect().max.y - point.y};
}

void Pilot::stroke(const std::vector<Vec2>& points) {
    Pointer& pointer = engine_->pointer();
    // There must be at least one point. The first is pressed and then held for a frame of its own,
    // so n points take n + 1 frames, the last one for the release.
    pointer.press(points.front());
    for (const Vec2& point : points) {
        pointer.move(point);
        runFrame();
    }
    pointer.release(points.back());
    runFrame();
}

void Pilot::click(Vec2 worldPoint) {
    // Without a frame between the two, in which a node that is sliding in would move away.
    engine_->pointer().press(worldPoint);
    engine_->pointer().release(worldPoint);
    runFrame();
}

void Pilot::tap(Vec2 point) {
    click(toWorld(point));
}

void Pilot::tap(const std::string& name) {
    std::optional<Vec2> point;
    const auto isReachable = [&] {
        std::vector<Node*> nodes = sight::nodesNamed(name);
        // Among the items of a list, one that is not locked.
        std::stable_partition(nodes.begin(), nodes.end(),
                              [](const Node* node) { return !sight::answersTaps(*node); });
        // The last hit wins, so the order decides. Nodes that answer taps were moved to the end,
        // and among those the frontmost comes last. One that does not answer is still hit when
        // nothing better can be.
        for (const Node* node : nodes) {
            if (const auto found = sight::isReady(*node) ? sight::tapPoint(*node) : std::nullopt)
                point = found;
        }
        return point.has_value();
    };
    if (!waitUntil(isReachable)) throw PilotError("no finger could hit " + name);
    click(*point);
}

void Pilot::drag(Vec2 from, Vec2 to) {
    constexpr int kFrames = 12;
    std::vector<Vec2> points;
    // Both ends are included, which makes 13 points for 12 steps.
    for (int frame = 0; frame <= kFrames; ++frame) {
        points.push_back(toWorld(glm::mix(from, to, static_cast<float>(frame) / kFrames)));
    }
    stroke(points);
}

void Pilot::spell(const std::string& word) {
    std::vector<LetterInputScript*> unused;
    // The test fills the list as it goes, so the letters are those of the very frame in which the
    // wheel became ready.
    if (!waitUntil([&] { return !(unused = sight::readyWheel()).empty(); })) {
        throw PilotError("there is no wheel to spell on");
    }
    std::vector<Vec2> points;
    const std::string onWheel = utf8::toUpper(compareForm(utf8::toLower(word), GC::game()->mapLanguage));
    for (const auto& character : utf8::characters(onWheel)) {
        const auto letter =
            std::ranges::find_if(unused, [&](auto* each) { return each->getLetter() == character; });
        if (letter == unused.end()) throw PilotError("the wheel cannot spell " + word);
        points.push_back((*letter)->node().worldPosition());
        // A letter on the wheel serves once, so a word with a double letter needs two of them. The
        // pointer stays untouched until the whole word has been matched.
        unused.erase(letter);
    }
    if (points.empty()) throw PilotError("there is no word to spell");
    stroke(points);
}

void Pilot::shot(const std::filesystem::path& file) {
    // Waits for the pictures that are still being decoded.
    clock.advance({});
    Screenshots{}.save(*engine_, file);
}

}  // namespace ombrila
