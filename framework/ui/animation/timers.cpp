/*
 * Writes a countdown into a text once a second, starting with the full time at once. The base
 * class paces `customUpdate`, which ends the run through `finishedTimer`.
 */
#include "framework/ui/animation/timers.h"

#include <fmt/format.h>

#include "engine/text/text.h"

namespace ombrila {

void KPXTimerScript::startTimerFrom(std::int64_t seconds, Action end) {
    finishDelegate = std::move(end);
    if (seconds <= 0) return finishedTimer();
    startTimeInSeconds = seconds;
    isTimerWorking = true;
    // The update below is this second's.
    timerWaiting = 1;
    customUpdate();
}

void KPXTimerScript::customUpdate() {
    if (!isTimerWorking) return;
    // The value is shown before it drops: a start of 2 draws 2, then 1, and the third update
    // empties the text and ends.
    const std::int64_t left = startTimeInSeconds--;
    showText(fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
    if (startTimeInSeconds < 0) finishedTimer();
}

void KPXTimerScript::finishTimer() {
    isTimerWorking = false;
    startTimeInSeconds = -1;
    showText("");
}

void KPXTimerScript::finishedTimer() {
    finishTimer();
    // The state is cleared first and the callback copied, so it may start this timer again.
    if (const Action end = finishDelegate) end();
}

void KPXTimerScript::showText(const std::string& text) {
    if (!lTimer) lTimer = node().get<Text>();
    if (lTimer) lTimer->setText(text);
}

}  // namespace ombrila
