/*
 * Fades the overlay of a cell and shows, pulses and removes its star and video mark. The same
 * overlay image serves as the mark of a selected word and as the backdrop of a growing hint, and
 * `fadeOverlay` stops whatever ran on it, so the latest request wins. Whether a star still pays is
 * kept in `hasStarToClaim`, apart from the tweens.
 */
#include <algorithm>

#include "engine/tween/tweens.h"
#include "framework/core/utils/utils.h"
#include "framework/ui/animation/anim_base.h"
#include "game/board/grid/grid_manager.h"
#include "game/model/gc.h"
#include "services/game/game_ads.h"

namespace ombrila {
namespace {

constexpr float kMarkSeconds = 0.4f;
constexpr float kUnmarkSpeedUp = 0.2f;
constexpr float kShortestUnmark = 0.05f;
constexpr float kPulseScale = 1.07f;
constexpr float kPulseSeconds = 1;
constexpr float kGrowSeconds = 0.35f;
constexpr float kBackdropSeconds = 0.3f;
constexpr float kShrinkLag = 0.05f;
constexpr int kShinePercent = 20;
constexpr Color kNoVideoTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

// The fade starts at `from`, whatever alpha the overlay had. The tween is returned so that the
// caller can add what happens at its end.
Tween& OneGridItemScript::fadeOverlay(Color color, float from, float to, float seconds) {
    stopTweens(markOverlay->node());
    markOverlay->color = color.withAlpha(from);
    markOverlay->node().setActive(true);
    return namedTween(markOverlay->node()).alphaTo(*markOverlay, to, seconds).ease(Ease::Linear).unscaled();
}

void OneGridItemScript::markSelectedItem() {
    isItemMarked = true;
    stopTweens(node());
    setLetterLight(true);
    fadeOverlay(GameMapScript::currentMapColor, 0, MAX_MARK_SELECTED_ALPHA, kMarkSeconds);
}

void OneGridItemScript::setMarkedAtOnce() {
    isItemMarked = true;
    setLetterLight(true);
    stopTweens(markOverlay->node());
    markOverlay->color = GameMapScript::currentMapColor.withAlpha(MAX_MARK_SELECTED_ALPHA);
    markOverlay->node().setActive(true);
}

void OneGridItemScript::unmarkSelectedItem(float time) {
    // The overlay is also active behind a hint that has grown in, so this fades out that backdrop
    // as well as a word's mark.
    if (!markOverlay->node().isActive()) return;
    isItemMarked = false;
    const GridMapType state = getGridMapType();
    // A bought letter whose word was spelled again stands on the zone's colour too.
    const bool isOnColor = state == GridMapType::Unlocked || background->picture == selectedTexture;
    if (!isOnColor) setLetterLight(false);
    // The quick time of 0.2 comes to 0 and is raised to 0.05 seconds; the slow time of 0.4 becomes
    // 0.2.
    fadeOverlay(markOverlay->color, MAX_MARK_SELECTED_ALPHA, 0,
                std::max(time - kUnmarkSpeedUp, kShortestUnmark))
        .onComplete([this] { onCompleteUnmarkItem(); });
}

void OneGridItemScript::onCompleteUnmarkItem() {
    stopTweens(markOverlay->node());
    markOverlay->color = GameMapScript::currentMapColor.withAlpha(0);
    markOverlay->node().setActive(false);
}

// The grid calls this at intervals, and about one call in five plays a shine. The tint of the
// video mark is renewed on every call, so it follows whether a video can be had; with no ads
// service it is grey.
void OneGridItemScript::onRefreshState() {
    const GridMapType state = getGridMapType();
    if (state != GridMapType::Hint && state != GridMapType::AdsHint) return;
    const bool shines = KPXUtils::random(0, 100) < kShinePercent;
    if (state == GridMapType::Hint) {
        if (shines) effectStarShine->onPlay();
        return;
    }
    const bool hasVideo =
        GameAds::get() && GameAds::get()->isRewardAdAvailable(AdId::Rewards_AdsDefinitionHint);
    adsHelpPicture->color = hasVideo ? Color::white() : kNoVideoTint;
    if (hasVideo && shines) adsEffectShine->onPlay();
}

void OneGridItemScript::_playHintFadingAndScalingAnimations() {
    // The star may have been claimed while it was still growing, and then it must not start to
    // pulse.
    if (!hasStarToClaim) return;
    stopTweens(*iconStarMark);
    namedTween(iconStarMark->setScale(1))
        .scaleTo(Vec2{kPulseScale}, kPulseSeconds)
        .ease(Ease::Linear)
        .loop(Loop::PingPong)
        .unscaled();
}

Tween& OneGridItemScript::growMark(Node& mark) {
    fadeOverlay(hintBackgroundColor, 0, 1, kBackdropSeconds);
    return namedTween(mark.setScale(0)).scaleTo({1, 1}, kGrowSeconds).ease(Ease::Linear).unscaled();
}

void OneGridItemScript::showHint() {
    // From this level on no new star appears; the call only takes away one that is still
    // unclaimed, and pays for it.
    if (GC::activeLevel.level >= GameData::Data_LevelForAdsHint) return hideHint();
    // Comes before `growMark`, because `showPlain` stops the mark's tweens and sets its scale to
    // 1, which would end the growth at once.
    setItemAsHint(normalTexture);
    hasStarToClaim = true;
    growMark(*iconStarMark).onComplete([this] { _playHintFadingAndScalingAnimations(); });
}

void OneGridItemScript::showAdsHint() {
    if (getGridMapType() == GridMapType::Empty) return;
    setItemAsAdsHint(normalTexture);
    // A star that gives way to a video mark is dropped without being paid.
    hasStarToClaim = false;
    growMark(*adsHelpMark);
}

void OneGridItemScript::shrinkMark(Node& mark, float time, bool withBackground) {
    if (!mark.isActive()) return;
    stopTweens(mark);
    namedTween(mark.setScale(1)).scaleTo({0, 0}, time + kShrinkLag).unscaled().onComplete([&mark] {
        mark.setActive(false);
    });
    if (!withBackground) return;
    background->color = normalColor;
    fadeOverlay(markOverlay->color, 1, 0, time);
}

void OneGridItemScript::_hideHint(float time, bool withBackground) {
    // The flag is cleared as it is read, so a second call returns here and the grid is asked to
    // pay once per star.
    if (!std::exchange(hasStarToClaim, false)) return;
    effectStarShine->onReset();
    shrinkMark(*iconStarMark, time, withBackground);
    grid_.claimStar(node().worldPosition());
}

void OneGridItemScript::_hideAdsHint(float time, bool withBackground) {
    shrinkMark(*adsHelpMark, time, withBackground);
}

void OneGridItemScript::hideHintsWithADelay() {
    hideHint();
    hideAdsHint();
}

// Unlike `hideHint`, this drops the star without paying for it, and leaves the overlay as it is.
void OneGridItemScript::hideHintNoAnim() {
    hasStarToClaim = false;
    stopTweens(*iconStarMark);
    iconStarMark->setScale(0).setActive(false);
}

}  // namespace ombrila
