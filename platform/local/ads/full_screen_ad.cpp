/*
 * Runs a full-screen ad from its entry animation to its removal, and counts the watched time of a
 * video. Enabling the node starts the animation and, for a video, the first display of progress,
 * so the widget pointers must be set before that. Each frame then adds to the watched time until
 * the end is reported, while closing is possible at any moment and reports separately.
 */
#include "platform/local/ads/full_screen_ad.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "framework/ui/text/localization.h"

namespace ombrila {
namespace {

constexpr float kEntrySeconds = 0.3f;
constexpr float kEntryScale = 0.9f;

}  // namespace

void FullScreenAd::whenEnabled() {
    node().opacity = 0;
    tween(node()).fadeTo(1, kEntrySeconds).ease(Ease::OutQuart).unscaled();
    card->setScale(kEntryScale);
    tween(*card).scaleTo({1, 1}, kEntrySeconds).ease(Ease::OutQuart).unscaled();
}

void FullScreenAd::close() {
    // Destroying the node takes this component and its members with it, so the callback is moved
    // to a local first and no member is touched afterwards.
    const Action closed = std::exchange(onClosed, {});
    node().destroyNow();
    if (closed) closed();
}

void VideoAd::whenEnabled() {
    FullScreenAd::whenEnabled();
    showProgress();
}

void VideoAd::whenPaused(bool /*isPaused*/) {
    skipsFrame_ = true;
}

void VideoAd::eachFrame() {
    // The exchange stands first so that the flag is used up by exactly one frame. The last
    // condition keeps the end from being reported twice.
    if (std::exchange(skipsFrame_, false) || engine().isPaused() || secondsWatched_ >= kSeconds) return;
    secondsWatched_ = std::min(secondsWatched_ + engine().time().unscaledDelta, kSeconds);
    showProgress();
    if (secondsWatched_ >= kSeconds && onWatched) onWatched();
}

void VideoAd::showProgress() {
    const float share = secondsWatched_ / kSeconds;
    progress->setValue(share);
    picture->focus.x = share;

    // Rounds up: after 1.2 seconds the label says 4, and 0 appears only at the very end. The shown
    // value starts at 0, so the first call, with 5, always sets the label and picks the visible
    // group; later calls do so only when the number changes.
    const auto secondsLeft = static_cast<int>(std::ceil(kSeconds - secondsWatched_));
    if (std::exchange(secondsShown_, secondsLeft) == secondsLeft) return;
    lCountdown->setText(KPXLoc::GetFormated("ad_reward_in", secondsLeft));
    whileRunning->setActive(secondsLeft > 0);
    afterEnd->setActive(secondsLeft == 0);
}

}  // namespace ombrila
