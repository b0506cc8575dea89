/*
 * Runs jobs on a worker and finishes them from a routine of their host. Start hands Run to a
 * worker, which does the work and marks the job done; meanwhile the routine polls WaitFor, which
 * calls the update callback until it sees the mark, and then the finish. A delayed call takes the
 * same path with a deadline in place of a worker. A job that is aborted, or still unfinished when
 * the game closes, ends without its finish.
 */
#include "framework/core/jobs/thread.h"

#include <stdexcept>

#include "engine/engine.h"
#include "framework/core/game_settings.h"
#include "framework/core/kpx.h"
#include "framework/core/log/attempt.h"

namespace ombrila {
namespace {

using std::chrono::milliseconds;

/// A job whose whole work is to wait, which needs no thread.
class DelayedCall final : public KPXThread {
public:
    DelayedCall(int delayMs, Action call) : delay_(delayMs) { onFinish = std::move(call); }

    void Start() override { deadline_ = engine().clock().now() + delay_; }
    bool Update() override {
        // Marked before the base polls, so the call is made in the very poll that finds the
        // deadline passed. The first poll does not come here, so even a delay of 0 waits for the
        // second.
        if (engine().clock().now() >= deadline_) markDone();
        return KPXThread::Update();
    }

private:
    milliseconds delay_;
    Duration deadline_{};
};

KPXThread::Ptr newJob(RunOnThread work, RunOnThreadFinish finish, RunOnThreadFinish update) {
    auto job = std::make_shared<KPXThread>();
    job->onThread = std::move(work);
    job->onFinish = std::move(finish);
    job->onRunOnMainUpdate = std::move(update);
    return job;
}

// Without a host the job is returned unstarted, so callers get a pointer either way.
KPXThread::Ptr launch(KPXThread::Ptr job, Component* host) {
    if (host) {
        job->goWithThread(*host);
    } else {
        KPX::e("There is no root to host a job");
    }
    return job;
}

}  // namespace

void KPXBaseThread::Start() {
    // The lambda shares ownership, so the job stays alive while its worker runs.
    m_Thread = engine().workers().start([job = shared_from_this()] { job->Run(); });
}

void KPXBaseThread::Run() {
    constexpr const char* kFailure = "Error in a worker job";
    try {
        // A job that failed is not marked done, so its finish does not run.
        if (!attempt(kFailure, [this] { ThreadFunction(); })) return;
    } catch (...) {
        // Of no standard type, but it would end the process all the same.
        const std::runtime_error unknown{"An exception of no standard type"};
        return KPXLogController::logexc(&unknown, kFailure);
    }
    // A stop requested during the work withholds the mark as well.
    if (!Worker::stopRequested()) markDone();
}

void KPXBaseThread::Abort() {
    isAborted_ = true;
    // Asks the worker to stop and does not wait for it. A delayed call has no worker.
    if (m_Thread) m_Thread->requestStop();
}

bool KPXBaseThread::Update() {
    if (isAborted_) return false;
    // Read once, since the worker may set the mark between two reads and the answer must match the
    // branch taken.
    const bool isDone = IsDone();
    isDone ? OnFinished() : OnUpdateOnMainThread();
    return isDone;
}

KPXThread::Ptr KPXThread::onStart(RunOnThread onThreadFunc, RunOnThreadFinish onFinishFunc,
                                  RunOnThreadFinish onMainUpdate) {
    return launch(newJob(std::move(onThreadFunc), std::move(onFinishFunc), std::move(onMainUpdate)),
                  KPX::instance());
}

KPXThread::Ptr KPXThread::onStart(Component& host, RunOnThread onThreadFunc, RunOnThreadFinish onFinishFunc,
                                  RunOnThreadFinish onMainUpdate) {
    return launch(newJob(std::move(onThreadFunc), std::move(onFinishFunc), std::move(onMainUpdate)), &host);
}

KPXThread::Ptr KPXThread::onPostStart(int timeToWaitInMs, RunOnThread onMainDel) {
    return launch(std::make_shared<DelayedCall>(timeToWaitInMs, std::move(onMainDel)), KPX::instance());
}

KPXThread::Ptr KPXThread::onPostStart(Component& host, int timeToWaitInMs, RunOnThread onMainDel) {
    return launch(std::make_shared<DelayedCall>(timeToWaitInMs, std::move(onMainDel)), &host);
}

KPXThread::Ptr KPXThread::onStartAfterUpdate(RunOnThread onMainDel) {
    constexpr int kDelayMs = 10;
    return onPostStart(kDelayMs, std::move(onMainDel));
}

bool KPXThread::wait(int miliseconds) {
    return Worker::sleep(milliseconds{miliseconds});
}

void KPXThread::goWithThread(Component& host) {
    Start();
    // The routine holds the job, so the caller may drop the returned pointer. The exchange makes
    // `isFirst` true for one poll.
    host.startRoutine([job = std::static_pointer_cast<KPXThread>(shared_from_this()),
                       isFirst = true]() mutable { return job->WaitFor(std::exchange(isFirst, false)); });
}

bool KPXThread::WaitFor(bool isFirstPoll) {
    // The first poll is inside the call that starts the job, and must not race the worker to its end.
    if (isFirstPoll) {
        OnUpdateOnMainThread();
    } else if (Update() || isAborted()) {
        // Update answers false for an aborted job, just as for one still running, so the abort
        // needs its own test to end the polling.
        return false;
    }
    if (!KPXGameSettings::isClosing) return true;
    KPX::e("Foce closing thread");
    return false;
}

void KPXThread::ThreadFunction() {
    if (onThread) onThread();
}

void KPXThread::OnFinished() {
    // Taken out, so that a finish that holds its own job does not keep the two alive for ever.
    if (const Action finish = std::exchange(onFinish, nullptr)) finish();
}

void KPXThread::OnUpdateOnMainThread() {
    if (onRunOnMainUpdate) onRunOnMainUpdate();
}

}  // namespace ombrila
