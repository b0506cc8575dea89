/*
 * Slides nodes between a place out of view and one in view while fading them.
 * AnimMoveOneDirectionButtons drives both from one share between 0 and 1, while AnimMoveToButtons
 * runs a move and a fade as separate tweens under one AnimID, so that they are completed together.
 */
#include "game/screens/widgets/slides.h"

#include <cmath>

#include "engine/draw/graphic.h"
#include "engine/scene/node.h"
#include "game/screens/widgets/linear_change.h"

namespace ombrila {

void AnimMoveOneDirectionButtons::whenAwake() {
    if (!btnMainImage) btnMainImage = node().get<OpacityGroup>();
    setOpacity(0);
    updateStartPosition();
}

void AnimMoveOneDirectionButtons::updateStartPosition() {
    // Must be read while the node lies at its place in view, since later slides end or start here.
    basePosition = getPosition();
    stopAndReset();
}

float AnimMoveOneDirectionButtons::getPosition() const {
    return node().anchoredPosition().x;
}

void AnimMoveOneDirectionButtons::setPosition(float x) {
    node().setAnchoredPosition({x, 0});
}

void AnimMoveOneDirectionButtons::setOpacity(float opacity) const {
    if (btnMainImage) btnMainImage->setAlpha(opacity);
}

void AnimMoveOneDirectionButtons::playWith(bool isForward, float seconds, float delaySeconds,
                                           bool playAlpha) {
    // A button that a level does not have yet: moving it now would spoil the place that it wakes with.
    if (!isActiveAndEnabled()) return;
    const float end = isForward ? 1 : 0;
    startLinearChange(node(), 1 - end, end, seconds, delaySeconds, [this, playAlpha](float shareInView) {
        // A share of 0 is out of view and 1 in view: from -200 to 40, a share of 0.5 lies at -80.
        setPosition(std::lerp(startPosition, basePosition, shareInView));
        // Without playAlpha the opacity keeps its value during the slide and is set to 0 or 1 at
        // the end.
        if (playAlpha) setOpacity(shareInView);
    }).onComplete([this, end] { setOpacity(end); });
}

void AnimMoveOneDirectionButtons::stopAndReset() {
    stopTweens(node(), Reach::WithChildren);
}

void AnimMoveToButtons::resetAnim() {
    // First, since completing a tween writes its end values.
    stopAnim();
    setAlpha(startAlpha);
    node().setLocalPosition(startPosition);
}

void AnimMoveToButtons::stopAnim() {
    completeTweens(AnimID());
}

void AnimMoveToButtons::playAnim(Action end) {
    if (canvasGroup) tween(node()).fadeTo(stopAlpha, duration).delay(delay).id(AnimID()).unscaled();
    // The end action hangs on the move and not on the fade, so it also comes for a node without an
    // opacity group.
    tween(node())
        .moveTo(stopPosition, duration)
        .delay(delay)
        .id(AnimID())
        .unscaled()
        .onComplete(std::move(end));
}

void VelqoButtonUtils::playMoveAnimation(const Node& object) {
    if (auto* move = object.get<AnimMoveToButtons>()) move->onPlay();
}

void VelqoButtonUtils::stopMoveAnimation(const Node& object) {
    auto* move = object.get<AnimMoveToButtons>();
    if (!move) return;
    move->onStop();
    move->onReset();
}

}  // namespace ombrila
