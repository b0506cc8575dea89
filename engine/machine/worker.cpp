#include "engine/machine/worker.h"

#include <atomic>

#include "engine/base/errors.h"

namespace ombrila {
namespace {

// Plain pointers, into the frame of `Worker::run`: a thread-local with a destructor would be
// registered for every thread, and a thread that has just ended would seem to leak it.
thread_local Clock* clockOfThread = nullptr;
thread_local const std::stop_token* stopOfThread = nullptr;

}  // namespace

bool Worker::stopRequested() {
    return stopOfThread != nullptr && stopOfThread->stop_requested();
}

bool Worker::sleep(Duration time) {
    if (clockOfThread == nullptr) return false;
    clockOfThread->sleep(time, *stopOfThread);
    return !stopRequested();
}

void Worker::run(Clock& clock, Action& function) const {
    const std::stop_token stop = stop_.get_token();
    clockOfThread = &clock;
    stopOfThread = &stop;
    guarded(function);
    clockOfThread = nullptr;
    stopOfThread = nullptr;
    function = nullptr;
    clock.workEnded();
}

struct Workers::Running {
    Worker worker;
    Action function;
    std::atomic<bool> hasEnded = false;
    std::jthread thread;
};

Worker Workers::start(Action function) {
    const std::lock_guard lock{mutex_};
    if (isClosed_) return {};
    removeEnded();

    Running& running = *running_.emplace_back(std::make_shared<Running>());
    running.function = std::move(function);
    running.worker.hasStarted_ = true;
    Worker::announce(clock_);
    running.thread = std::jthread([this, &running] {
        running.worker.run(clock_, running.function);
        running.hasEnded = true;
    });
    return running.worker;
}

void Workers::joinEnded() {
    const std::lock_guard lock{mutex_};
    removeEnded();
}

void Workers::removeEnded() {
    // A thread is joined as its worker goes.
    running_.remove_if([](const auto& running) { return running->hasEnded.load(); });
}

void Workers::stopAndJoin() {
    std::list<std::shared_ptr<Running>> ending;
    {
        const std::lock_guard lock{mutex_};
        isClosed_ = true;
        ending.swap(running_);
    }
    for (const auto& running : ending) running->worker.requestStop();
    for (const auto& running : ending) running->thread.join();
}

}  // namespace ombrila
