#include <csignal>
#include <thread>

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "game/model/gc.h"
#include "tools/pilot/head_start.h"
#include "tools/soak/trial.h"

namespace ombrila {
namespace {

/// Past the tutorial, whose levels start afresh each time.
constexpr int kStartLevel = 20;
constexpr const char* kSaveFile = "newGSvg.save";
constexpr int kKillsOfOneSave = 50;

/// Only ever grows while the pilot wins level after level.
struct Progress {
    int level = 0;
    int words = 0;

    static Progress ofGame() {
        return {GC::game()->getActiveMapID_OB().level, GC::game()->getUnlockedWordsIDCount(false)};
    }
    auto operator<=>(const Progress&) const = default;
};

void requireSaveHolds(const Trial& trial, Progress promised) {
    require(!std::filesystem::exists(trial.flight.saveFolder / (kSaveFile + std::string{".damaged"})),
            "the save loads");
    const Progress saved = Progress::ofGame();
    require(saved >= promised, fmt::format("the save holds {} words of level {}, not just {} of level {}",
                                           promised.words, promised.level, saved.words, saved.level));
    requireNoExceptions();
}

/// Checks the save, then plays until it is killed, writing each step of progress to the pipe once
/// it has been saved.
void playAndReport(Trial& trial, Progress promised, int pipe) {
    Pilot pilot{trial.device, trial.flight};
    requireSaveHolds(trial, promised);
    // A frame leaves its saves to a worker, and the virtual clock moves on only when that is done.
    pilot.afterClockMoves = [pipe, reported = Progress{}]() mutable {
        const Progress now = Progress::ofGame();
        if (std::exchange(reported, now) != now)
            require(::write(pipe, &now, sizeof now) > 0, "someone listens");
    };
    pilot.win(GameData::getMaxLevels() + 1000);
}

/// Returns the last progress that the game had reported.
Progress killOnce(Trial& trial, Progress promised, Random& random) {
    std::array<int, 2> ends{};
    require(::pipe(ends.data()) == 0, "a pipe can be made");
    const pid_t game = startProcess([&] { playAndReport(trial, promised, ends[1]); });
    ::close(ends[1]);
    const auto readReport = [&] { return ::read(ends[0], &promised, sizeof promised) > 0; };

    // The first report comes with the first frame, and each further one with a word or a win.
    for (int reports = random.range(1, 5); reports > 0 && readReport(); --reports) {
    }
    std::this_thread::sleep_for(std::chrono::microseconds{random.range(0, 8000)});
    ::kill(game, SIGKILL);
    while (readReport()) {
    }
    ::close(ends[0]);

    int status = 0;
    ::waitpid(game, &status, 0);
    require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the game ran until it was killed");
    return promised;
}

}  // namespace

int killAtRandom(int times) {
    return runTrials((times + kKillsOfOneSave - 1) / kKillsOfOneSave, [times](int number) {
        Trial trial{static_cast<std::uint64_t>(number)};
        Random random{trial.flight.seed};
        {
            Pilot pilot{trial.device, trial.flight};
            giveHeadStart(pilot, kStartLevel);
        }
        Progress promised;
        const int kills = std::min(kKillsOfOneSave, times - number * kKillsOfOneSave);
        for (int kill = 0; kill < kills; ++kill) promised = killOnce(trial, promised, random);
        const Pilot pilot{trial.device, trial.flight};
        requireSaveHolds(trial, promised);
        fmt::print("{} kills, on the way to level {}\n", kills, promised.level);
    });
}

int playOnFullDisk() {
    return runTrials(1, [](int /*number*/) {
        Trial trial{1};
        Pilot pilot{trial.device, trial.flight};
        giveHeadStart(pilot, kStartLevel);
        const Progress before = Progress::ofGame();
        const auto savedBytes = readFile(trial.flight.saveFolder / kSaveFile);

        // Every write now fails part of the way through, as the last one on a disk does.
        rlimit roomy{};
        ::getrlimit(RLIMIT_FSIZE, &roomy);
        const rlimit full{100, roomy.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &full);
        pilot.win(2);
        pilot.restart();
        ::setrlimit(RLIMIT_FSIZE, &roomy);
        require(readFile(trial.flight.saveFolder / kSaveFile) == savedBytes, "the old save is whole");
        require(Progress::ofGame() == before, "the game goes on from the old save");

        pilot.win(1);
        pilot.restart();
        require(Progress::ofGame().level == kStartLevel + 1, "saving works again once there is room");
    });
}

}  // namespace ombrila
