/*
 * Counts a timer down by each frame's delta and runs its callback on the frame that reaches zero.
 */
#include "framework/core/jobs/frame_timer.h"

#include "engine/engine.h"
#include "framework/core/kpx.h"

namespace ombrila {

bool KPXSyncBaseThread::updateTimer() {
    if (timerTimeToEnd < 0) return true;
    // At 0.02 s a frame, 50 ms goes to 0.03, 0.01 and -0.01, and fires on the third.
    timerTimeToEnd -= engine().time().delta;
    if (timerTimeToEnd > 0) return false;
    // Stopped before the callback, so an updateTimer call from inside it returns without firing
    // again.
    stopTimer();
    OnFinished();
    return true;
}

KPXSyncThread::Ptr KPXSyncThread::onPostStart(int timeToWaitInMs, RunOnThreadFinish onMainDel) {
    auto timer = std::make_shared<KPXSyncThread>();
    timer->onFinish = std::move(onMainDel);
    timer->startTimer(static_cast<float>(timeToWaitInMs));
    if (KPX* root = KPX::instance()) {
        root->addTimer(timer);
    } else {
        KPX::e("There is no root to tick a timer");
    }
    return timer;
}

void KPXSyncThread::destroy() {
    if (KPX* root = KPX::instance()) root->removeTimer(this);
}

void KPXSyncThread::OnFinished() {
    if (onFinish) onFinish();
}

}  // namespace ombrila
