#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <stop_token>

namespace ombrila {

using Duration = std::chrono::nanoseconds;
using CalendarTime = std::chrono::system_clock::time_point;

/// The one source of time. Any thread may read it.
class Clock {
public:
    virtual ~Clock() = default;

    /// Real time since some fixed moment. Never goes back, and ignores the time scale.
    virtual Duration now() const = 0;
    virtual CalendarTime calendar() const = 0;

private:
    friend class Worker;

    virtual void sleep(Duration time, std::stop_token stop) = 0;
    virtual void workBegan() {}
    virtual void workEnded() {}
};

class RealClock final : public Clock {
public:
    Duration now() const override;
    CalendarTime calendar() const override;

private:
    void sleep(Duration time, std::stop_token stop) override;
};

/// A clock that moves only when told to. Work takes no time on it: it does not move while a
/// `Worker` is busy, so the same input gives the same game however the threads are scheduled.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(CalendarTime start) : start_(start) {}

    Duration now() const override;
    CalendarTime calendar() const override { return start_ + now(); }

    /// Waits until every worker has ended or is asleep, before and after moving.
    void advance(Duration time);

private:
    struct Sleeper {
        Duration wakeAt;
        bool isWoken = false;
    };

    void sleep(Duration time, std::stop_token stop) override;
    void workBegan() override;
    void workEnded() override;

    const CalendarTime start_;
    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    /// Written under the mutex, but read without it, so that a frame that asks the time takes no lock.
    std::atomic<Duration> now_{};
    int busyWorkers_ = 0;
    std::list<Sleeper> sleepers_;
};

}  // namespace ombrila
