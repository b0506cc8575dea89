#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/sdl/picture_codec.h"

namespace ombrila {

/// The pilot could not do what it was told.
struct PilotError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Flight {
    std::filesystem::path saveFolder;
    std::filesystem::path resourceFolder;
    Settings settings;
    CalendarTime date;
    std::uint64_t seed = 1;
    AudioOutput* audioOutput = nullptr;
    /// See `SdlPictureCodec`.
    PixelSize largestFrame;
};

/// Runs the whole game with no window, on a virtual clock. It may read the game's state, but acts
/// only as a player can: through the pointer and the application's life cycle. Points are in a
/// screenshot's pixels: interface units from the top left corner. What fails throws a `PilotError`.
class Pilot {
public:
    static constexpr Duration kFrame = std::chrono::microseconds{16'667};
    static constexpr Duration kPatience = std::chrono::seconds{10};

    /// The device outlives the pilot.
    Pilot(Device& device, const Flight& flight);

    void wait(Duration time);
    /// Runs frames until `isReached`, and returns whether that came within the limit.
    bool waitUntil(const std::function<bool()>& isReached, Duration limit = kPatience);
    /// To the background, and back after that time.
    void away(Duration time);
    /// Quits, and starts the game again after that time.
    void restart(Duration time = {});

    /// Waits until a finger could hit the frontmost node of that name.
    void tap(const std::string& name);
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to);
    /// Presses a key of the keyboard for one frame.
    void press(Key key);
    /// Waits for the wheel, and draws the word on it in one stroke.
    void spell(const std::string& word);

    /// From wherever the game is, wins that many more levels, and stops where the last win leads.
    void win(int levels);
    /// Goes from wherever the game is into a level, until its wheel takes strokes.
    void enterLevel();
    /// Random taps, double taps, drags, strokes, waits and absences.
    void monkey(int actions);

    void shot(const std::filesystem::path& file);

    /// Runs after every frame, for whoever checks or measures a run.
    Action afterEachFrame;
    /// Around the clock's move before each frame, in which it waits for the workers that wake then.
    Action beforeClockMoves;
    Action afterClockMoves;
    VirtualClock clock;

private:
    void runFrame();
    /// Presses at the first world point, moves through the others a frame at a time, and releases.
    void stroke(const std::vector<Vec2>& points);
    void click(Vec2 worldPoint);
    Vec2 toWorld(Vec2 point);

    void winOne();
    bool reachWheel(Duration limit);
    void pressOnward(int attempt);
    void monkeyAround();

    SdlPictureCodec codec_;
    Machine machine_;
    std::optional<Engine> engine_;
    /// The pilot's own, so that its choices leave the game's draws as they are.
    Random random_;
};

}  // namespace ombrila
