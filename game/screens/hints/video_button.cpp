/*
 * Decides what the button for a free letter shows and does. updateButtonStatus finds the state,
 * lights or dims the button and starts the countdown if a cool-down is running. From then on
 * eachFrame counts down, asks for the next video near the end and updates the button at zero. A
 * click updates the state first, then either puts the question to the player or shows for a while
 * why there are no more videos.
 */
#include "game/screens/hints/video_button.h"

#include <utility>

#include <fmt/format.h>

#include "engine/draw/image.h"
#include "engine/scene/node.h"
#include "framework/core/jobs/thread.h"
#include "framework/core/utils/utils.h"
#include "framework/ui/text/label.h"
#include "game/model/gc.h"
#include "game/screens/hints/video_question.h"
#include "game/screens/hud/hud_ui.h"
#include "game/screens/texts/loc.h"
#include "services/game/ad_placements.h"
#include "services/game/game_ads.h"

namespace ombrila {

namespace {

constexpr Color kDimmed{0.5f, 0.5f, 0.5f, 1};
constexpr int kReasonMs = 3000;
/// Early enough for the next video to have loaded when the countdown ends.
constexpr std::int64_t kLoadAtSecondsLeft = 21;
constexpr std::int64_t kSecondsPerMinute = 60;

bool isVideoLoaded() {
    return GameAds::get()->isRewardAdAvailable(AdId::Rewards_FreeHintAds);
}

void loadVideo() {
    if (!isVideoLoaded()) GameAds::get()->requestRewardAd(AdId::Rewards_FreeHintAds);
}

bool isDailyCapReached() {
    return !AdvertiseUtils::canShowAdsFor(AdsInfo::DAILY_FREE_HINT);
}

}  // namespace

FreeAdsState FreeAdsButtonCheckerScript::findState() {
    // The order matters: a limit that waiting can't lift goes before the cool-down, so no
    // countdown is shown that would lead to nothing.
    if (isDailyCapReached() || !LevelModel::canWeShowRVAdsForThisLevel()) return FreeAdsState::NoMore;
    // A negative value means that no cool-down is running. Any other is the time at which it
    // began, which updateButtonStatus keeps as startTimerS.
    if (LevelModel::getWaitingTimeForRVAds() >= 0) return FreeAdsState::Waiting;
    return isVideoLoaded() ? FreeAdsState::Available : FreeAdsState::LoadingAds;
}

void FreeAdsButtonCheckerScript::updateButtonStatus() {
    if (!GC::getActiveLevel()) return;
    adsState = findState();
    lText->setText(Loc::gamehudui_free());
    lText->color = topIcon->color = rightIcon->color =
        adsState == FreeAdsState::Available ? Color::white() : kDimmed;
    if (adsState == FreeAdsState::NoMore) {
        // Both limits lead to NoMore, so the daily one is asked again to pick the text; it wins if
        // both are reached.
        lNoHintAvailable->setText(isDailyCapReached() ? Loc::gamehudui_no_more_ads_today()
                                                      : Loc::gamehudui_no_hint_available());
    }
    if (adsState != FreeAdsState::Waiting) return hideCountdown();
    startTimerS = LevelModel::getWaitingTimeForRVAds();
    counterParent->setActive(true);
    showCountdown();
}

void FreeAdsButtonCheckerScript::eachFrame() {
    if (startTimerS == kNoCountdown) return;
    if (secondsLeft() <= 0) {
        // Clears startTimerS before the update, which sets it anew if a cool-down is still
        // reported.
        hideCountdown();
        // A second chance, in case the early request hasn't brought a video.
        loadVideo();
        return updateButtonStatus();
    }
    showCountdown();
    // The exchange sets the flag and returns its old value, so the video is asked for once in a
    // countdown. One that starts with 15 seconds left asks in its first frame.
    if (secondsLeft() <= kLoadAtSecondsLeft && !std::exchange(wasAskedForAds, true)) loadVideo();
}

std::int64_t FreeAdsButtonCheckerScript::secondsLeft() const {
    // With a cool-down of 60 seconds and the last video at 1000, a clock at 1045 leaves 1000 + 60
    // - 1045 = 15.
    return startTimerS + GameData::Data_adsRV_GameCoolTimeS - KPXUtils::getTimeInSecondsAsInt();
}

void FreeAdsButtonCheckerScript::showCountdown() {
    const std::int64_t seconds = secondsLeft();
    // Runs every frame, but the text is formatted only when the second changes: 125 seconds become
    // 2:05.
    if (std::exchange(shownSeconds, seconds) == seconds) return;
    lCounter->setText(fmt::format("{}:{:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute));
}

void FreeAdsButtonCheckerScript::hideCountdown() {
    counterParent->setActive(false);
    wasAskedForAds = false;
    startTimerS = kNoCountdown;
}

void FreeAdsButtonCheckerScript::onClickAdsFreeHint() {
    // A new day may have begun since the button was last drawn.
    updateButtonStatus();
    if (adsState == FreeAdsState::Available) {
        DialogRVAsk::askForOKorCancel([](KPXButtonType answer) {
            if (answer == KPXButtonType::DialogOK) GameHudUI::create()->showFreeHintRewardAds();
        });
    } else if (adsState == FreeAdsState::NoMore) {
        showReason(true);
        // Drops the timer of an earlier tap, which would hide the reason too soon. It comes before
        // the new timer is posted, so as not to stop that one as well.
        stopRoutines();
        KPXThread::onPostStart(*this, kReasonMs, [this] { showReason(false); });
    }
}

void FreeAdsButtonCheckerScript::showReason(bool isShown) const {
    lNoHintAvailable->node().parent()->setActive(isShown);
}

}  // namespace ombrila
