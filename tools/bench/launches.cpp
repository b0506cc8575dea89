/*
 * Measures launches from outside, by starting each program as a child process and timing the first
 * byte it writes to a pipe. The figures the child prints about itself are parsed once it has
 * ended. Game and bare window take turns, each bare window in the size the game has just reported,
 * and the rounds are reduced to medians.
 */
#include "tools/bench/launches.h"

#include <array>
#include <sstream>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/installation.h"
#include "tools/bench/statistics.h"

namespace ombrila::bench {
namespace {

constexpr int kRounds = 7;

/// What a program wrote, and how many milliseconds after its start the first of it came.
struct Report {
    double firstLineAfter = 0;
    std::istringstream text;
};

// Takes the arguments by value, because posix_spawn wants pointers to writable characters.
Report runBesideUs(const std::string& name, std::string first, std::string second) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) throw std::runtime_error("Cannot make a pipe");
    posix_spawn_file_actions_t redirection;
    ::posix_spawn_file_actions_init(&redirection);
    ::posix_spawn_file_actions_adddup2(&redirection, pipe[1], STDOUT_FILENO);
    std::string program = programFolder() / name;
    const std::array<char*, 4> arguments{program.data(), first.data(), second.data(), nullptr};

    // Started before the spawn, so that creating the process counts.
    const Stopwatch watch = Stopwatch::ofThread();
    pid_t process = 0;
    const bool hasStarted =
        ::posix_spawn(&process, program.c_str(), &redirection, nullptr, arguments.data(), environ) == 0;
    ::posix_spawn_file_actions_destroy(&redirection);
    ::close(pipe[1]);

    Report report;
    std::string text;
    // Ends when the last writing end closes, which is why ours had to be closed first. Reading
    // single bytes lets the first one be timed on arrival. The wall time is the one to use, as the
    // work is done in another process.
    for (char character = 0; ::read(pipe[0], &character, 1) == 1; text += character) {
        if (text.empty()) report.firstLineAfter = watch.read().wall;
    }
    ::close(pipe[0]);
    // The initial -1 makes a failed spawn fail the same test as a bad exit. Waiting comes after
    // reading, or a child blocked on a full pipe would never end.
    int status = -1;
    if (hasStarted) ::waitpid(process, &status, 0);
    if (status != 0 || text.empty()) throw std::runtime_error(name + " failed");
    report.text.str(text);
    return report;
}

Launch launchGame(const std::filesystem::path& saveFolder) {
    Report report = runBesideUs("ombrila-bench-launch", "--save-dir", saveFolder);
    Launch launch{.milliseconds = report.firstLineAfter};
    // The order must match what the game prints: width, height, peak memory, processor use.
    report.text >> launch.window.width >> launch.window.height >> launch.peakMegabytes >>
        launch.percentWhenMinimised;
    if (!report.text) throw std::runtime_error("The game ended before it had been measured");
    return launch;
}

Launch launchBare(PixelSize window) {
    Report report =
        runBesideUs("ombrila-bench-bare", std::to_string(window.width), std::to_string(window.height));
    Launch launch{.milliseconds = report.firstLineAfter, .window = window};
    // This word only marks the moment that was timed, and is read to get past it.
    std::string shown;
    report.text >> shown >> launch.peakMegabytes;
    return launch;
}

// Each median is taken on its own, so the figures may stem from different rounds. The list must
// not be empty.
Launch medianOf(const std::vector<Launch>& launches) {
    return {percentile(launches, kMedian, &Launch::milliseconds),
            percentile(launches, kMedian, &Launch::peakMegabytes),
            percentile(launches, kMedian, &Launch::percentWhenMinimised), launches.front().window};
}

}  // namespace

Launches measureLaunches(const std::filesystem::path& saveFolder) {
    std::vector<Launch> game;
    std::vector<Launch> bare;
    for (int round = 0; round < kRounds; ++round) {
        game.push_back(launchGame(saveFolder));
        bare.push_back(launchBare(game.back().window));
    }
    return {medianOf(game), medianOf(bare)};
}

}  // namespace ombrila::bench
