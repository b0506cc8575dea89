#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "engine/machine/worker.h"
#include "engine/scene/component.h"

namespace ombrila {

using RunOnThread = Action;
using RunOnThreadFinish = Action;

/// A function on a worker thread, whose end is noticed by polling from the main thread.
/// Always owned by a shared pointer.
class KPXBaseThread : public std::enable_shared_from_this<KPXBaseThread> {
public:
    virtual ~KPXBaseThread() = default;

    /// Once true, everything that the worker wrote can be read.
    bool IsDone() const { return m_IsDone; }

    virtual void Start();
    /// The finish will never run. The worker is asked to stop: its `KPXThread::wait`s return false.
    virtual void Abort();
    /// One poll. Returns true when the job is done and its finish has run.
    virtual bool Update();

protected:
    /// One that throws is logged, and the job never finishes.
    virtual void ThreadFunction() {}
    virtual void OnFinished() {}
    virtual void OnUpdateOnMainThread() {}

    void markDone() { m_IsDone = true; }
    bool isAborted() const { return isAborted_; }

private:
    void Run();

    std::atomic<bool> m_IsDone = false;
    std::optional<Worker> m_Thread;
    bool isAborted_ = false;
};

/// Worker jobs and delayed calls. Start them on the main thread; any callable may be empty.
///
/// A host polls the job each frame, and the finish never runs inside the call that starts it. The
/// finish is dropped when the host is deactivated or destroyed, or stops its routines. The root is
/// the default host and outlives everything, so wrap what you give it in `whileAlive`.
class KPXThread : public KPXBaseThread {
public:
    /// Needed only to `Abort`: a job lives on without it.
    using Ptr = std::shared_ptr<KPXThread>;

    static Ptr onStart(RunOnThread onThreadFunc, RunOnThreadFinish onFinishFunc = {},
                       RunOnThreadFinish onMainUpdate = {});
    static Ptr onStart(Component& host, RunOnThread onThreadFunc, RunOnThreadFinish onFinishFunc = {},
                       RunOnThreadFinish onMainUpdate = {});

    /// Calls back in the first frame after that much real time, whatever the time scale. It is a
    /// deadline on the clock and costs no thread.
    static Ptr onPostStart(int timeToWaitInMs, RunOnThread onMainDel);
    static Ptr onPostStart(Component& host, int timeToWaitInMs, RunOnThread onMainDel);
    static Ptr onStartAfterUpdate(RunOnThread onMainDel);

    /// Sleeps the calling worker. False means that the job was aborted or the game is quitting,
    /// and that the worker must return.
    static bool wait(int miliseconds);
    static bool sleep(int miliseconds) { return wait(miliseconds); }

    /// Starts the job, and has `host` poll it.
    void goWithThread(Component& host);

    RunOnThread onThread;
    RunOnThreadFinish onFinish;
    RunOnThreadFinish onRunOnMainUpdate;

protected:
    void ThreadFunction() override;
    void OnFinished() override;
    void OnUpdateOnMainThread() override;

private:
    bool WaitFor(bool isFirstPoll);
};

}  // namespace ombrila
