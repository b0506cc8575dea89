/*
 * Keeps a queue that one runner at a time empties, either a worker thread or, failing that, the
 * caller of `give`.
 */
#include "engine/machine/job_line.h"

#include <algorithm>
#include <exception>

#include "engine/base/errors.h"
#include "engine/machine/worker.h"

namespace ombrila {

void JobLine::give(const std::string& key, Action job) {
    {
        const std::lock_guard lock{mutex_};
        const auto same = std::ranges::find(waiting_, key, &std::pair<std::string, Action>::first);
        if (same != waiting_.end()) {
            same->second = std::move(job);
            return;
        }
        waiting_.emplace_back(key, std::move(job));
        // A runner is already at work and looks at the queue again under this mutex before it
        // ends, so it will find the job.
        if (std::exchange(isRunning_, true)) return;
    }
    try {
        if (workers_.start([this] { runAll(); }).hasStarted()) return;
    } catch (const std::exception&) {
        // No thread could be made; the caller's thread does the work instead.
    }
    runAll();
}

void JobLine::waitUntilDone() {
    std::unique_lock lock{mutex_};
    done_.wait(lock, [this] { return !isRunning_; });
}

void JobLine::runAll() {
    std::unique_lock lock{mutex_};
    while (!waiting_.empty()) {
        const Action job = std::move(waiting_.front().second);
        waiting_.pop_front();
        // Unlocked, so that others, and the job itself, can give more meanwhile.
        lock.unlock();
        guarded(job);
        lock.lock();
    }
    isRunning_ = false;
    done_.notify_all();
}

}  // namespace ombrila
