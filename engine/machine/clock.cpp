/*
 * Provides real time and a virtual time that moves on request. The virtual clock counts busy
 * workers under its mutex: starting work adds one, ending or sleeping takes one away. Moving the
 * time waits for that count to reach zero, wakes the sleepers that are due and waits again.
 */
#include "engine/machine/clock.h"

namespace ombrila {

Duration RealClock::now() const {
    return std::chrono::steady_clock::now().time_since_epoch();
}

CalendarTime RealClock::calendar() const {
    return std::chrono::system_clock::now();
}

void RealClock::sleep(Duration time, std::stop_token stop) {
    std::mutex mutex;
    std::unique_lock lock{mutex};
    // Nothing notifies this wait, so it ends when the time is up or a stop is requested.
    std::condition_variable_any{}.wait_for(lock, stop, time, [] { return false; });
}

Duration VirtualClock::now() const {
    return now_;
}

void VirtualClock::advance(Duration time) {
    std::unique_lock lock{mutex_};
    const auto isQuiet = [this] { return busyWorkers_ == 0; };
    changed_.wait(lock, isQuiet);
    now_ = now_.load() + time;
    for (Sleeper& sleeper : sleepers_) {
        if (sleeper.isWoken || sleeper.wakeAt > now_.load()) continue;
        // Counted as busy here, not when its thread gets to run, or the wait below could miss it.
        sleeper.isWoken = true;
        ++busyWorkers_;
        changed_.notify_all();
    }
    changed_.wait(lock, isQuiet);
}

void VirtualClock::sleep(Duration time, std::stop_token stop) {
    std::unique_lock lock{mutex_};
    const auto sleeper = sleepers_.insert(sleepers_.end(), Sleeper{now_.load() + time});
    --busyWorkers_;
    changed_.notify_all();
    // A false result means a stop ended the sleep, so the thread counts itself busy again; for a
    // woken sleeper, advance has already done so.
    if (!changed_.wait(lock, stop, [&] { return sleeper->isWoken; })) ++busyWorkers_;
    sleepers_.erase(sleeper);
}

void VirtualClock::workBegan() {
    const std::lock_guard lock{mutex_};
    ++busyWorkers_;
}

void VirtualClock::workEnded() {
    const std::lock_guard lock{mutex_};
    --busyWorkers_;
    changed_.notify_all();
}

}  // namespace ombrila
