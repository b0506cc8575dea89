#pragma once

#include <functional>
#include <string>

#include <sys/types.h>

#include "tools/pilot/pilot.h"

namespace ombrila {

/// A save folder, a device and settings for one run of the game. The folder goes with it, unless
/// the run is unwinding from a failure.
struct Trial {
    explicit Trial(std::uint64_t seed);
    Trial(const Trial&) = delete;
    Trial& operator=(const Trial&) = delete;
    ~Trial();

    Device device;
    Flight flight;
};

/// Throws, and so fails the trial, unless the claim holds.
void require(bool holds, const std::string& claim);
void requireNoExceptions(int butFor = 0);

/// Runs the function in a process of its own, whose exit status tells whether it threw.
pid_t startProcess(const std::function<void()>& function);
/// Runs the trials 0 to `count` - 1, several at a time, and returns how many failed.
int runTrials(int count, const std::function<void(int number)>& trial);

// The kinds of run. Each returns how many of its trials failed.

/// In each language, wins the levels from `firstLevel` to the end of the game.
int winEveryLevel(int firstLevel);
/// Random input and then a win, over every mix of save, device, ads and back end.
int letMonkeysPlay(int firstSeed, int seeds, int actions);
/// Kills the game at random moments, and checks each time that the save holds all that it held.
int killAtRandom(int times);
/// Plays on while nothing more can be written.
int playOnFullDisk();

}  // namespace ombrila
