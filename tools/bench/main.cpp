// ombrila-bench FOLDER: see `run` beside this file. The folder is an empty one, for the saves.

#include <cstdlib>
#include <iostream>

#include <fmt/format.h>

#include "app/heap.h"
#include "app/installation.h"
#include "app/options.h"
#include "platform/sdl/audio_output.h"
#include "platform/sdl/device.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/subsystem.h"
#include "tools/bench/launches.h"
#include "tools/bench/scenarios.h"
#include "tools/bench/statistics.h"
#include "tools/pilot/head_start.h"
#include "tools/pilot/pilot.h"

namespace ombrila::bench {
namespace {

constexpr int kReturningPlayersLevel = 50;
constexpr int kLastLevelOfLongPlay = 500;
constexpr int kBusyWords = 12;

/// Prints the rows of a Markdown table as they come.
class Table {
public:
    Table() { std::cout << "| what | at most | measured |\n|---|---|---|" << std::endl; }

    void add(std::string_view what, std::string_view limit, std::string_view measured, bool isMet) {
        std::cout << fmt::format("| {} | {} | {}{} |", what, limit, measured, isMet ? "" : " **(over)**")
                  << std::endl;
        // One missed limit keeps this false for good, and with it the verdict on the whole run.
        isAllMet_ = isAllMet_ && isMet;
    }
    /// For a limit that is a number and its unit.
    void add(std::string_view what, double limit, std::string_view unit, double measured) {
        // The comparison uses the unrounded value: 50.04 against a limit of 50 prints as 50.0 and
        // is still marked as over.
        add(what, fmt::format("{} {}", limit, unit), fmt::format("{:.1f} {}", measured, unit),
            measured <= limit);
    }
    // Only the wall time is held against the limit; the processor time is printed to help explain
    // it.
    void add(std::string_view what, double limit, Cost measured) {
        add(what, fmt::format("{} ms", limit),
            fmt::format("{:.3g} ms (processor {:.3g} ms)", measured.wall, measured.processor),
            measured.wall <= limit);
    }
    // Judges what the game adds to a bare window, not its total. With a limit of 500, a game at
    // 620 ms and a bare window at 180 ms print as 180 ms + 440 ms, which is within it.
    void addOverBare(std::string_view what, double limit, std::string_view unit, double game, double bare) {
        add(what, fmt::format("bare window + {} {}", limit, unit),
            fmt::format("{:.0f} {} + {:.0f} {}", bare, unit, game - bare, unit), game - bare <= limit);
    }
    void addCount(std::string_view what, int limit, double measured) {
        add(what, std::to_string(limit), fmt::format("{}", measured), measured <= limit);
    }

    bool isAllMet() const { return isAllMet_; }

private:
    bool isAllMet_ = true;
};

// Uses the work of each frame alone: the cost of showing it on the renderer is recorded separately
// and left out here.
void addBusyFrames(Table& table, const std::vector<Frame>& frames) {
    std::vector<Cost> costs;
    for (const Frame& frame : frames) costs.push_back(frame.work);
    table.add(
        "a frame's update, layout and draw list on a 12 x 12 grid, with letters and coins flying: median",
        0.5, percentile(costs, kMedian));
    table.add("the same: 99th percentile", 2, percentile(costs, 0.99));
    table.addCount("draw calls in such a frame", kMostDrawCalls,
                   percentile(frames, kHighest, &Frame::drawCalls));
}

// Takes the worst frame of all the screens, so a single allocation on one of them is enough to
// miss the limit of zero.
void addRests(Table& table, const std::vector<Rest>& rests) {
    double most = 0;
    for (const Rest& rest : rests) {
        most = std::max(most, percentile(rest.frames, kHighest, &Frame::allocations));
    }
    table.addCount("allocations in a frame at rest (level, win screen, menu, journey)", 0, most);
}

// The order matters throughout: the save is made first, then the launches run on it, and only then
// does this process open a window, in the size the game reported. Returns whether every row met
// its limit.
bool measure(const std::filesystem::path& saveFolder) {
    const Options options;
    // A copy of the facts alone, so that a tapped link opens no browser.
    Device device = static_cast<const Device&>(SdlDevice{options.screen});
    // Lacks the audio output and the largest frame for now. Those need the devices opened further
    // down, and are filled in before the second pilot is made.
    Flight flight{.saveFolder = saveFolder,
                  .resourceFolder = installedResources(),
                  .settings = options.loadSettings(),
                  .date = RealClock{}.calendar()};
    {
        // The inner scope ends this pilot before the launched game uses the same save folder.
        Pilot newPlayer{device, flight};
        giveHeadStart(newPlayer, kReturningPlayersLevel - kLevelsToWarmUp);
    }
    const Launches launches = measureLaunches(saveFolder);
    const PixelSize size = launches.game.window;

    // The declarations from here to the meter are in order of dependence, because they are
    // destroyed in reverse: the meter unhooks itself from a pilot that still exists, and the
    // window closes before video shuts down.
    const Subsystem video{SDL_INIT_VIDEO};
    const Owned<SDL_Window, SDL_DestroyWindow> window{
        SDL_CreateWindow("Ombrila benchmark", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, SDL_WINDOW_ALLOW_HIGHDPI)};
    if (!window) throw std::runtime_error(std::string{"Cannot open a window: "} + SDL_GetError());
    Renderer renderer{*window};
    SdlAudioOutput audio;
    flight.audioOutput = &audio;
    flight.largestFrame = renderer.largestOutputSize();
    Pilot pilot{device, flight};
    // Hooks into the pilot at once, so frames are built into draw lists from here on, and one in
    // 30 is shown, whether or not they are being recorded.
    FrameMeter meter{pilot, renderer.outputSize(), &renderer};

    // First, because the other scenarios restart the game within this process, as no player can.
    const double growth = playLong(pilot, meter, kLastLevelOfLongPlay);
    // Read after the long play but before the other scenarios, so that their restarts do not
    // count. The launched game has a peak of its own, and the higher one is judged.
    const double peak = std::max(peakMegabytes(), launches.game.peakMegabytes);

    Table table;
    table.addOverBare("launch to the main menu, returning player", 500, "ms", launches.game.milliseconds,
                      launches.bare.milliseconds);
    // Has to come before the busy frames, which are measured on the level it enters.
    enterLargestLevel(pilot);
    addBusyFrames(table, playBusily(pilot, meter, kBusyWords));
    addRests(table, restOnEachScreen(pilot, meter));
    pilot.restart();
    pilot.enterLevel();
    table.add("main-thread work to open a level, new background included", 16,
              percentile(openLevels(pilot, meter), kMedian));
    table.add("loading a language", 50, loadLanguages(pilot));
    table.addOverBare("peak memory", 60, "MB", peak, launches.bare.peakMegabytes);
    table.add("memory growth from level 50 to level 500", 5, "MB", growth);
    table.add("processor use when minimised", 1, "%", launches.game.percentWhenMinimised);

    // Stays 0 if the system gives no load average. The closing line only describes the conditions
    // of the run and has no part in the verdict.
    double load = 0;
    ::getloadavg(&load, 1);
    std::cout << fmt::format("\nA window of {} x {} ({}) on {} x {}, at a load average of {:.1f}.\n",
                             size.width, size.height, renderer.name(), device.processorCount,
                             device.processor, load);
    return table.isAllMet();
}

}  // namespace
}  // namespace ombrila::bench

int main(int argc, char** argv) {
    // Called before the measuring starts, so that it covers the whole run.
    ombrila::keepHeapSmall();
    try {
        if (argc != 2) throw std::runtime_error("give it a folder for the saves, or use tools/bench/run");
        // The exit code tells a missed limit, 1, from a run that could not be completed, 2.
        return ombrila::bench::measure(argv[1]) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "ombrila-bench: " << error.what() << '\n';
        return 2;
    }
}
