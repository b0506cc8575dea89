#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/jobs/thread.h"

namespace ombrila {

/// Counts down in the game's scaled time, and so stands still while the game is paused.
class KPXSyncBaseThread {
public:
    virtual ~KPXSyncBaseThread() = default;

    void startTimer(float ms) { timerTimeToEnd = ms / 1000; }
    void stopTimer() { timerTimeToEnd = -1; }
    /// Takes off this frame's time. Returns true once the timer has fired or was stopped.
    bool updateTimer();

    /// Seconds left; negative when fired or stopped.
    float timerTimeToEnd = 0;

protected:
    virtual void onTimerEnd() {}
    virtual void onTimerUpdate(float /*toEnd*/) {}
    virtual void OnFinished() {}
};

/// A one-shot timer that the root ticks each frame. Main thread only.
class KPXSyncThread : public KPXSyncBaseThread {
public:
    using Ptr = std::shared_ptr<KPXSyncThread>;

    /// There must be a root. It outlives everything, so wrap the callback in `whileAlive`.
    static Ptr onPostStart(int timeToWaitInMs, RunOnThreadFinish onMainDel);
    /// The timer will never fire.
    void destroy();

    RunOnThreadFinish onFinish;
    std::int64_t ID = -1;

protected:
    void OnFinished() override;
};

}  // namespace ombrila
