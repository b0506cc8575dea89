#pragma once

#include <list>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

#include "engine/base/handle.h"
#include "engine/machine/clock.h"

namespace ombrila {

/// One function running on a thread of its own. The engine owns the thread and joins it, at the
/// latest when it quits, so the function must end soon after `stopRequested()` turns true. It must
/// wait for the main thread only by `sleep`: a virtual clock stands still while it is busy.
class Worker {
public:
    /// Asks the function to end, and cuts its sleeps short.
    void requestStop() { stop_.request_stop(); }
    /// False for one that was asked for after the workers had stopped.
    bool hasStarted() const { return hasStarted_; }

    /// These two are about the worker that calls them.
    static bool stopRequested();
    /// Returns false when a stop cut it short, and at once on a thread that is no worker.
    static bool sleep(Duration time);

private:
    friend class Workers;

    void run(Clock& clock, Action& function) const;
    static void announce(Clock& clock) { clock.workBegan(); }

    std::stop_source stop_;
    bool hasStarted_ = false;
};

/// The engine's threads. Any thread may start one.
class Workers {
public:
    explicit Workers(Clock& clock) : clock_(clock) {}
    ~Workers() { stopAndJoin(); }

    /// An exception that leaves the function is reported. After `stopAndJoin` nothing starts, and
    /// the worker returned has not started.
    Worker start(Action function);
    void stopAndJoin();
    /// Waits until the threads of the workers that have ended are gone, for a caller who must know
    /// that none of them is still on its way out, such as a check for leaks.
    void joinEnded();

private:
    struct Running;

    /// Needs the mutex.
    void removeEnded();

    Clock& clock_;
    std::mutex mutex_;
    std::list<std::shared_ptr<Running>> running_;
    bool isClosed_ = false;
};

}  // namespace ombrila
