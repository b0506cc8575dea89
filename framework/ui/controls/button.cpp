/*
 * Gives buttons their click action, title and press effect. `initButton` prepares the parts once,
 * at waking or earlier if a method needs them, and the two kinds differ in what they scale when
 * pressed. Presses and releases arrive in the base, which decides whether the kind's own dip is
 * played. Showing and hiding switch the whole node on and off.
 */
#include "framework/ui/controls/button.h"

#include <algorithm>
#include <utility>

#include "engine/draw/image.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "framework/core/jobs/thread.h"
#include "framework/ui/animation/anim_base.h"
#include "framework/ui/text/label.h"

namespace ombrila {
namespace {

constexpr int kShortestShowDelayMs = 10;

}  // namespace

// Done on adding rather than in `initButton`, because the click methods use `btnAction` unchecked
// and may be called before the button wakes.
void KPXButtonBase::whenAdded() {
    btnAction = node().get<Button>();
    if (!btnAction) btnAction = &node().add<Button>();
}

void KPXButtonBase::initButton() {
    // The flag is set before the work, so a call to `setTitle` from `onAwake` does not start the
    // preparation again.
    if (std::exchange(isAlreadyCreated, true)) return;
    if (!txtButton) txtButton = node().getInChildren<KPXLabel>();
    // Needs the label found above, since `KPXButtonV2` takes the label's parent as the part that
    // dips.
    prepareParts();
    onAwake();
}

void KPXButtonBase::addClickIfExist(KPXButtonBase* button, Action action) {
    if (button) button->addOnClickDelegate(std::move(action));
}

void KPXButtonBase::addOnClickDelegate(Action action) {
    btnAction->onClick = std::move(action);
}

void KPXButtonBase::simulateClick() {
    btnAction->click();
}

void KPXButtonBase::setTitle(const std::string& text) {
    initButton();
    if (txtButton) txtButton->refreshText(text);
}

bool KPXButtonBase::isClickable() const {
    return btnAction->isInteractable;
}

void KPXButtonBase::setClickable(bool isClickable) {
    btnAction->setEnabled(isClickable);
    btnAction->isInteractable = isClickable;
    // Enabling turns the dip back on, so `disableAnimation` has to be called after `enableBtn` to
    // last.
    isAnimationOn = isClickable;
}

void KPXButtonBase::show() {
    node().setActive(true);
}

void KPXButtonBase::hide() {
    node().setActive(false);
}

OpacityGroup* KPXButtonBase::getCanvasGroup() const {
    return node().get<OpacityGroup>();
}

void KPXButtonBase::whenPressed(const PointerEvent& /*event*/) {
    // Remembers whether this press dipped, so the release matches it even if the animation setting
    // changes in between.
    isDipped = isAnimationOn;
    if (isDipped) OnPointerDown();
}

void KPXButtonBase::whenReleased(const PointerEvent& /*event*/) {
    // Also when the button was disabled under the finger, or it would stay small.
    if (std::exchange(isDipped, false)) OnPointerUp();
}

Image* KPXButton::getMainImage() {
    initButton();
    return mainImage;
}

void KPXButton::prepareParts() {
    if (!mainImage) mainImage = node().get<Image>();
}

void KPXButton::whenEnabled() {
    // A press tween left running would overwrite the scale set here.
    stopTweens(node());
    node().setScale(1);
}

void KPXButton::playScale(float from, float to) {
    namedTween(node())
        .value(from, to, kPressSeconds, [this](float scale) { node().setScale(scale); })
        .unscaled();
}

void KPXButtonV2::prepareParts() {
    // Without a label the button's own node dips.
    if (!mainButton) mainButton = txtButton ? txtButton->node().parent() : &node();
    onStopAndResetAllEffects();
}

void KPXButtonV2::whenEnabled() {
    // A button that was hidden under the finger never heard the release.
    mainButton->setScale(1);
    if (autoPlayOnStart && showAnimation) showAnimation->onPlay();
}

void KPXButtonV2::OnPointerDown() {
    tween(mainButton->setScale(1)).scaleTo(Vec2{kPressedScale}, kPressSeconds).unscaled();
}

void KPXButtonV2::OnPointerUp() {
    tween(*mainButton).scaleTo({1, 1}, kPressSeconds).unscaled();
}

void KPXButtonV2::showWithAnim() {
    initButton();
    show();
    if (showAnimation) showAnimation->onPlay();
}

void KPXButtonV2::showWithAnim(int delay) {
    hide();
    // Short or negative delays are raised to the minimum: 0 becomes 10 milliseconds, while 200
    // stays 200.
    KPXThread::onPostStart(std::max(delay, kShortestShowDelayMs),
                           whileAlive(*this, [this] { showWithAnim(); }));
}

void KPXButtonV2::hideWithAnim() {
    if (hideAnimation) hideAnimation->onPlay(whileAlive(*this, [this] { hide(); }));
}

void KPXButtonV2::onPlayEffectAtPos(int index, Action end) {
    // Preparation resets all effects, so it must be over before one is played. An index outside
    // the list plays nothing and does not run `end`.
    initButton();
    if (index >= 0 && index < std::ssize(effectList)) effectList[index]->onPlay(std::move(end));
}

void KPXButtonV2::onPlayAllEffects() {
    initButton();
    for (UIAnimBaseScript* effect : effectList) effect->onPlay();
}

void KPXButtonV2::onStopAndResetAllEffects() {
    for (UIAnimBaseScript* effect : effectList) effect->onStopAndReset();
}

}  // namespace ombrila
