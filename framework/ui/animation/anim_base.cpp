/*
 * Wraps the subclass's hooks so that `createAnim` has run before any of them is called from here.
 * `onPlay` rewinds first and leaves the end callback to `playAnim`.
 */
#include "framework/ui/animation/anim_base.h"

#include <utility>

#include "engine/draw/graphic.h"
#include "framework/core/utils/utils.h"

namespace ombrila {

void UIAnimBaseScript::onCreate() {
    // The flag is set before the hooks run, so a hook that calls back into `onReset` does not
    // prepare again.
    if (std::exchange(wasCreated, true)) return;
    canvasGroup = node().get<OpacityGroup>();
    createAnim();
    resetAnim();
}

void UIAnimBaseScript::onPlay(Action end) {
    onReset();
    playAnim(std::move(end));
}

void UIAnimBaseScript::onStop() {
    onCreate();
    stopAnim();
}

void UIAnimBaseScript::onReset() {
    onCreate();
    resetAnim();
}

float UIAnimBaseScript::randomValue(float from, float to) {
    return KPXUtils::random(from, to);
}

void UIAnimBaseScript::setAlpha(float alpha) {
    if (canvasGroup) canvasGroup->setAlpha(alpha);
}

float UIAnimBaseScript::getAlpha() const {
    return canvasGroup ? canvasGroup->alpha() : 0;
}

}  // namespace ombrila
