/*
 * Drags set the content's position directly, and the frames during a drag measure the speed that
 * `coast` carries on with after the release. Drag, wheel, coasting and disabling all ask
 * `overshoot` for the ends but treat what lies beyond them differently: a drag damps it, coasting
 * springs back, and the other two cut it off at once.
 */
#include "engine/widgets/scroll_view.h"

#include <cmath>

#include "engine/engine.h"

namespace ombrila {
namespace {

constexpr float kFrictionPerSecond = 2.2f;
constexpr float kFrictionBeyondEnds = 30;
constexpr float kSpringPerSecond = 14;
/// How quickly the speed of a flick forgets the drag's earlier frames.
constexpr float kSpeedSmoothingPerSecond = 22;
constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.25f;
/// The farthest that a drag can pull the content beyond an end.
constexpr float kLongestStretch = 220;
constexpr float kUnitsPerNotch = 140;

}  // namespace

void ScrollView::whenAdded() {
    node().clipsChildren = true;
    node().hitArea = HitArea::box();
}

void ScrollView::whenDisabled() {
    isDragging_ = false;
    stopMovement();
    if (content)
        content->setAnchoredPosition(content->anchoredPosition() - overshoot(content->anchoredPosition()));
}

Vec2 ScrollView::overshoot(Vec2 position) const {
    const Rect view = content->parent()->rect();
    const Vec2 origin = content->localPosition() - content->anchoredPosition() + position;
    const Rect own = content->rect();
    const Vec2 slack = glm::max(own.size() - view.size(), Vec2{0, 0});
    // At rest the content's top left corner is at the view's; it may go left and up by the slack.
    const Vec2 scrolled{origin.x + own.min.x - view.min.x, origin.y + own.max.y - view.max.y};
    // With a view 400 high and content 1000 high, y may run from 0 to 600: 650 gives 50, and -20
    // gives -20. An axis that does not scroll gives 0.
    return (scrolled - glm::clamp(scrolled, Vec2{-slack.x, 0}, Vec2{0, slack.y})) * axes();
}

void ScrollView::whenGrabbed(const PointerEvent& /*event*/) {
    stopMovement();
}

void ScrollView::whenDragBegins(const PointerEvent& event) {
    if (content == nullptr) return;
    isDragging_ = true;
    pointerAtDragStart_ = node().toWorld().undo(event.pressPosition);
    // Without the reset of the last frame's position, the first measured speed would include
    // movement from before the drag.
    contentAtDragStart_ = contentAtLastFrame_ = content->anchoredPosition();
}

void ScrollView::whenDragged(const PointerEvent& event) {
    if (!isDragging_) return;
    // Reckoned from the start of the drag, so that the stretch below is not applied again to its
    // own result.
    const Vec2 pulled =
        contentAtDragStart_ + (node().toWorld().undo(event.position) - pointerAtDragStart_) * axes();
    const Vec2 beyond = overshoot(pulled);
    // About half of a short pull, and ever less of a longer one: 440 beyond gives 440 * 220 / 880
    // = 110. The limit of 220 is only approached.
    const Vec2 stretch = beyond * kLongestStretch / (glm::abs(beyond) + 2 * kLongestStretch);
    content->setAnchoredPosition(pulled - beyond + stretch);
}

void ScrollView::whenDragEnds(const PointerEvent& /*event*/) {
    isDragging_ = false;
}

void ScrollView::whenWheeled(float notches) {
    if (content == nullptr) return;
    stopMovement();
    const Vec2 direction = vertical ? Vec2{0, -1} : Vec2{1, 0};
    const Vec2 wanted = content->anchoredPosition() + direction * axes() * notches * kUnitsPerNotch;
    content->setAnchoredPosition(wanted - overshoot(wanted));
}

void ScrollView::eachFrame() {
    const float seconds = engine().time().unscaledDelta;
    if (content == nullptr || seconds <= 0) return;
    if (!isDragging_) return coast(seconds);
    const Vec2 moved =
        content->anchoredPosition() - std::exchange(contentAtLastFrame_, content->anchoredPosition());
    // The exponential makes the smoothing independent of the frame's length: after 1/60 s about
    // 69% of the old speed remains in the mix.
    velocity_ = glm::mix(moved / seconds, velocity_, std::exp(-kSpeedSmoothingPerSecond * seconds));
}

void ScrollView::coast(float seconds) {
    const Vec2 position = content->anchoredPosition() + velocity_ * seconds;
    const Vec2 beyond = overshoot(position);
    const bool isBeyond = glm::length(beyond) > kRestingDistance;
    velocity_ *= std::exp(-(isBeyond ? kFrictionBeyondEnds : kFrictionPerSecond) * seconds);
    if (glm::length(velocity_) < kRestingSpeed) stopMovement();
    // Within the resting distance nothing is kept, so the content lands exactly on its end.
    // Farther out, 1/60 s keeps about 79% of the distance.
    const float kept = isBeyond ? std::exp(-kSpringPerSecond * seconds) : 0;
    content->setAnchoredPosition(position - beyond * (1 - kept));
}

}  // namespace ombrila
