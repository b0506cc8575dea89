#include <algorithm>

#include "engine/base/run_end.h"
#include "framework/core/jobs/frame_timer.h"
#include "framework/core/kpx.h"
#include "framework/core/log/attempt.h"
#include "framework/core/log/console.h"

namespace ombrila {
namespace {

/// Two lists that trade places each frame, so that actions run outside the lock and both keep
/// their capacity.
struct MainQueue {
    static constexpr std::size_t kFirstCapacity = 8;

    MainQueue() {
        _backlog.reserve(kFirstCapacity);
        _actions.reserve(kFirstCapacity);
    }

    std::mutex mutex;
    std::vector<Action> _backlog;
    std::vector<Action> _actions;
    std::atomic<bool> _queued = false;
};

MainQueue queue;

const OnRunEnd dropPostedActions{[] {
    queue._backlog.clear();
    queue._queued = false;
}};

}  // namespace

void KPX::eachFrame() {
    if (instance() != this) return;
    threadUpdate();
    updateTimers();
    onUpdate();
}

void KPX::runOnMain(Action action) {
    if (!action) return;
    const std::lock_guard lock{queue.mutex};
    queue._backlog.push_back(std::move(action));
    queue._queued = true;
}

void KPX::threadUpdate() {
    if (!queue._queued) return;
    {
        const std::lock_guard lock{queue.mutex};
        queue._backlog.swap(queue._actions);
        queue._queued = false;
    }
    for (const Action& action : queue._actions) attempt("Error in threadUpdate!", action);
    queue._actions.clear();
}

void KPX::updateTimers() {
    try {
        // By index, and holding the timer, because a callback may add and remove timers.
        for (std::size_t index = 0; index < syncTimers.size(); ++index) {
            const KPXSyncThread::Ptr timer = syncTimers[index];
            if (timer && timer->updateTimer()) syncTimers[index] = nullptr;
        }
    } catch (const std::exception& error) {
        // The rest wait for the next frame. Only the console hears of it: the log file never did.
        console::write(error);
    }
    std::erase(syncTimers, nullptr);
}

void KPX::addTimer(KPXSyncThread::Ptr timer) {
    if (!timer) return;
    timer->ID = generateUIID();
    syncTimers.push_back(std::move(timer));
}

void KPX::removeTimer(const KPXSyncThread* timer) {
    if (!timer) return;
    const auto slot = std::ranges::find_if(
        syncTimers, [timer](const auto& other) { return other && other->ID == timer->ID; });
    if (slot != syncTimers.end()) *slot = nullptr;
}

void KPX::clearTimers() {
    std::ranges::fill(syncTimers, nullptr);
}

std::int64_t KPX::generateUIID() {
    return instance() ? ++instance()->uniqueID : -1;
}

}  // namespace ombrila
