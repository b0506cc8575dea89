#include "engine/machine/worker.h"

#include <atomic>

#include "engine/base/errors.h"

namespace ombrila {
namespace {

thread_local Clock* clockOfThread = nullptr;
thread_local std::stop_token stopOfThread;

}  // namespace

bool Worker::stopRequested() {
    return stopOfThread.stop_requested();
}

bool Worker::sleep(Duration time) {
    if (clockOfThread == nullptr) return false;
    clockOfThread->sleep(time, stopOfThread);
    return !stopRequested();
}

void Worker::run(Clock& clock, Action& function) const {
    clockOfThread = &clock;
    stopOfThread = stop_.get_token();
    guarded(function);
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
    running_.remove_if([](const auto& running) { return running->hasEnded.load(); });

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
