/*
 * Counts down game time, then checks the daily limit and the ad, and flies one balloon across the
 * screen. canPlay says whether the countdown runs: it is off outside play and during a flight, and
 * the end of the flight turns it on again. Both sides share one tween id, so there is one flight
 * to complete or replace.
 */
#include "game/screens/balloon/balloon.h"

#include "engine/effects/animator.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "framework/core/utils/utils.h"
#include "game/model/gc.h"
#include "game/screens/effects/effect_manager.h"
#include "game/screens/hud/hud_ui.h"
#include "services/analytics/analytics.h"
#include "services/game/ad_placements.h"
#include "services/game/game_ads.h"

namespace ombrila {

namespace {

// Holds 1 when the next balloon comes from the left, which is also the default.
constexpr const char* kNextFromLeft = "balloon_leftSide";
constexpr int kLeftType = 1;
constexpr int kRightType = 2;
constexpr float kEditorSeconds = 20;

/// The points of a flight from the left; the first and the last are off any screen.
constexpr std::array<float, 4> kCourse{-600, -240, 120, 600};
/// How far a balloon may rise or sink from one point to the next.
constexpr float kDrift = 100;
constexpr float kSecondLegSinkFromLeft = 50;

// Each height is drawn around the one before, so the course wanders. For a flight from the left,
// point 2 lies between 50 below and 100 above point 1. A direction of -1 mirrors the course to
// 600, 240, -120, -600.
std::array<Vec2, 4> randomPath(float direction, float secondLegSink) {
    std::array<Vec2, 4> path{};
    float height = 0;
    for (std::size_t point = 0; point < path.size(); ++point) {
        height = KPXUtils::random(height - (point == 2 ? secondLegSink : kDrift), height + kDrift);
        path[point] = {kCourse[point] * direction, height};
    }
    return path;
}

}  // namespace

void BalloonController::start() {
    // Levels up to and including the configured one get no balloon.
    if (GC::activeLevel.level <= GameData::Data_showBallonAfterLevel) return resetTimerAndStop();
    countDownFrom(randomizeTimer(true));
}

int BalloonController::finish() {
    destroyBalloon();
    // Comes last, so that a countdown started by the end of a flight does not outlive the level.
    resetTimerAndStop();
    return 0;
}

void BalloonController::countDownFrom(float seconds) {
    toShowTimer = seconds;
    canPlay = true;
}

void BalloonController::resetTimerAndStop() {
    toShowTimer = kIdleSeconds;
    canPlay = false;
}

float BalloonController::randomizeTimer(bool isFirstTime) {
    if (KPXUtils::isEditor()) return kEditorSeconds;
    const float step = GameData::Data_showBallonAfterLevelStartInS;
    // With a step of 60, the first balloon comes after 60 to 120 seconds and later ones after 180
    // to 240.
    return isFirstTime ? KPXUtils::random(step, 2 * step) : KPXUtils::random(3 * step, 4 * step);
}

void BalloonController::eachFrame() {
    if (!canPlay) return;
    toShowTimer -= engine().time().delta;
    if (toShowTimer >= 0) return;
    // Set before the attempt, so that the next frame does not start another while the flight waits
    // for its turn on the main thread. The attempt may put a shorter time here.
    toShowTimer = kIdleSeconds;
    startBalloonAnimation();
}

void BalloonController::startBalloonAnimation() {
    if (!AdvertiseUtils::canShowAdsFor(AdsInfo::ALLOW_BALLOON_DAILY)) {
        KPX::w("Too many ballons were visible today..");
        // Stops the countdown altogether; start must run again before another balloon can come.
        return resetTimerAndStop();
    }
    if (!KPXUtils::isEditor() && !GameAds::get()->isRewardAdAvailable(AdId::Rewards_InGameBallon)) {
        GameAds::get()->requestRewardAd(AdId::Rewards_InGameBallon);
        // No ad is ready, so one is requested and the balloon tries again after one step, with the
        // countdown still running.
        toShowTimer = GameData::Data_showBallonAfterLevelStartInS;
        return;
    }
    KPXAnalytics::trackIfPresent("playing_ballon");
    KPX::i("Showing balloon!!");
    const bool isFromLeft = KPX::settingsGet(kNextFromLeft, 1) == 1;
    // Saved in the settings, so the sides go on alternating after a restart. It flips before the
    // flight, which may still be called off.
    KPX::settingsSave(kNextFromLeft, isFromLeft ? 0 : 1);
    KPX::runOnMain(whileAlive(*this, [this, isFromLeft] {
        isFromLeft ? playAnimationLeftToRight(kLeftType) : playAnimationRightToLeft(kRightType);
    }));
}

void BalloonController::playAnimationLeftToRight(int type) {
    isFromRight = false;
    const float legSeconds = KPXUtils::random(2.2f, 2.5f);
    playAnimationFor(*leftBalloonObjParent, *leftBalloonAnimator, type, legSeconds,
                     randomPath(1, kSecondLegSinkFromLeft));
}

void BalloonController::playAnimationRightToLeft(int type) {
    isFromRight = true;
    const float legSeconds = KPXUtils::random(2.5f, 2.6f);
    playAnimationFor(*rightBalloonObjParent, *rightBalloonAnimator, type, legSeconds, randomPath(-1, kDrift));
}

void BalloonController::playAnimationFor(Node& balloon, Animator& animator, int type, float legSeconds,
                                         const Path& path) {
    // The level may have ended between the posting of this call and now, and finish clears
    // canPlay.
    if (!isActiveAndEnabled() || !canPlay) return;
    canPlay = false;
    completeTweens(animID.get());
    balloon.setLocalPosition(path.front()).setActive(true);
    Tween& flight = tween(balloon).ease(Ease::Linear).unscaled().id(animID.get());
    // Three legs of equal time: 6.6 to 7.5 seconds from the left, 7.5 to 7.8 from the right.
    for (std::size_t point = 1; point < path.size(); ++point) flight.moveTo(path[point], legSeconds);
    flight.onComplete([this] {
        destroyBalloon();
        countDownFrom(randomizeTimer(false));
    });
    animator.play(stateName(type));
}

void BalloonController::onClickedBalloon() {
    // Must precede destroyBalloon, which moves the balloon back to the origin and hides it, and
    // the explosion is placed by that node.
    GCEffectMgr::showBallonExplosion(isFromRight ? *rightBalloonObjParent : *leftBalloonObjParent);
    node().get<GameHudUI>()->onClickBalloon();
    destroyBalloon();
    // The idle time is so long that, in practice, no other balloon follows a tapped one in this
    // level.
    countDownFrom(kIdleSeconds);
}

void BalloonController::destroyBalloon() {
    // Completed before the positions are reset, so that the flight does not move a balloon
    // afterwards.
    completeTweens(animID.get());
    leftBalloonAnimator->stop();
    rightBalloonAnimator->stop();
    leftBalloonObjParent->setLocalPosition({0, 0}).setActive(false);
    rightBalloonObjParent->setLocalPosition({0, 0}).setActive(false);
}

}  // namespace ombrila
