#pragma once

// What this process uses of the machine. All inline, because the bare window links to nothing of ours.

#include <chrono>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

namespace ombrila::bench {

inline double millisecondsOn(clockid_t clock) {
    timespec time{};
    ::clock_gettime(clock, &time);
    const auto sum = std::chrono::seconds{time.tv_sec} + std::chrono::nanoseconds{time.tv_nsec};
    return std::chrono::duration<double, std::milli>{sum}.count();
}

/// Milliseconds on the wall clock, and those of them in which a processor worked.
struct Cost {
    double wall = 0;
    double processor = 0;

    Cost operator+(const Cost& other) const { return {wall + other.wall, processor + other.processor}; }
};

class Stopwatch {
public:
    static Stopwatch ofThread() { return Stopwatch{CLOCK_THREAD_CPUTIME_ID}; }
    static Stopwatch ofProcess() { return Stopwatch{CLOCK_PROCESS_CPUTIME_ID}; }

    Cost read() const {
        return {millisecondsOn(CLOCK_MONOTONIC) - start_.wall, millisecondsOn(processor_) - start_.processor};
    }

private:
    explicit Stopwatch(clockid_t processor)
        : processor_(processor), start_{millisecondsOn(CLOCK_MONOTONIC), millisecondsOn(processor)} {}

    clockid_t processor_;
    Cost start_;
};

inline double megabytesInStatus(const std::string& field) {
    constexpr double kMegabytesPerKibibyte = 1024 / 1e6;
    std::ifstream status{"/proc/self/status"};
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) * kMegabytesPerKibibyte;
    }
    throw std::runtime_error("The system does not tell " + field);
}

inline double residentMegabytes() {
    return megabytesInStatus("VmRSS:");
}

inline double peakMegabytes() {
    return megabytesInStatus("VmHWM:");
}

}  // namespace ombrila::bench
