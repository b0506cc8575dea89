/*
 * Gives each trial a process and a temporary save folder of its own. A claim that does not hold
 * throws; the exception passes through the Trial, which then leaves its folder behind, and ends in
 * startProcess as a failing exit status. The parent collects these statuses in runTrials and
 * counts them.
 */
#include "tools/soak/trial.h"

#include <cstdlib>
#include <map>
#include <thread>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/installation.h"
#include "app/options.h"
#include "framework/core/log/log_controller.h"

namespace ombrila {

Trial::Trial(std::uint64_t seed) {
    using namespace std::chrono;
    std::string folder = std::filesystem::temp_directory_path() / "ombrila-soak-XXXXXX";
    // mkdtemp makes the folder and writes its unique name over the Xs in the string, so trials
    // running side by side never share one.
    require(::mkdtemp(folder.data()) != nullptr, "a save folder can be made");
    device.identifier = "soak-device";
    flight = {.saveFolder = folder,
              .resourceFolder = installedResources(),
              .settings = Options{}.loadSettings(),
              .date = sys_days{year{2025} / December / 20} + 12h,
              .seed = seed};
}

Trial::~Trial() {
    // True only while an exception is unwinding the stack, which relies on startProcess catching
    // it further up.
    if (std::uncaught_exceptions() > 0) {
        fmt::print(stderr, "The save and the log are kept in {}\n", flight.saveFolder.string());
        return;
    }
    // With an error code the removal does not throw, and an exception leaving a destructor would
    // end the process.
    std::error_code ignored;
    std::filesystem::remove_all(flight.saveFolder, ignored);
}

void require(bool holds, const std::string& claim) {
    if (!holds) throw PilotError("it is not so that " + claim);
}

void requireNoExceptions(int butFor) {
    // The count belongs to the whole process, so it covers all that a trial has done so far.
    require(KPXLogController::exceptionsLogged <= butFor, "the log is free of exceptions");
}

pid_t startProcess(const std::function<void()>& function) {
    // The child inherits a copy of any unwritten output and would print it a second time on its
    // exit.
    std::fflush(nullptr);
    const pid_t process = ::fork();
    require(process >= 0, "a process can be started");
    if (process > 0) return process;
    // Only the child gets here, and it must never return, or it would carry on with its parent's
    // loop.
    int status = EXIT_SUCCESS;
    try {
        function();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        status = EXIT_FAILURE;
    }
    // Through exit, so that the sanitizers have their say.
    std::exit(status);
}

int runTrials(int count, const std::function<void(int number)>& trial) {
    std::map<pid_t, int> running;
    int failures = 0;
    for (int next = 0; next < count || !running.empty();) {
        // Fills the free places first and waits only when there are none: with 10 trials on 4
        // cores, four start at once and each further one when another ends. The number of cores
        // may be reported as 0, hence the minimum of one.
        if (next < count && running.size() < std::max(1U, std::thread::hardware_concurrency())) {
            // The reference to next is harmless, since the child works on its own copy of memory
            // and does not see the increment.
            running[startProcess([&] { trial(next); })] = next;
            ++next;
            continue;
        }
        int status = 0;
        const auto ended = running.extract(::wait(&status));
        // Death by a signal gives a status other than 0 too, so a crash counts as a failure.
        if (status == 0) continue;
        fmt::print(stderr, "Trial {} failed\n", ended.mapped());
        ++failures;
    }
    fmt::print("{} of {} trials held\n", count - failures, count);
    return failures;
}

}  // namespace ombrila
