#include "framework/ui/panels/functions_base.h"

#include <algorithm>
#include <utility>

#include "engine/draw/image.h"
#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "framework/core/kpx.h"

namespace ombrila {

TweenId LazyAnimID::get() {
    if (id_ == kNotTaken) id_ = KPX::getNewUniqueAnimID();
    return id_;
}

void KPXFunctionsBase::updateTimer() {
    if (timerTimeToEnd <= 0) return onCustomUpdate();
    timerTimeToEnd -= engine().time().unscaledDelta;
    onTimerUpdate(timerTimeToEnd);
    onCustomUpdate();
    if (timerTimeToEnd > 0) return;
    timerTimeToEnd = 0;
    onTimerEnd();
}

void KPXFunctionsBase::lessUpdateTimer() {
    lessUpdateTime -= engine().time().unscaledDelta;
    if (lessUpdateTime > 0) return;
    lessUpdateTime = lessUpdateTimeInS;
    onLessUpdate();
}

void KPXFunctionsBase::tweenWait(float inSec, Action complete) {
    closeTweenWait();
    // The call that was just completed may have begun a wait of its own, which this one replaces.
    clearTweenWait();
    currentWaitFunc = std::move(complete);
    isTweenWorking = true;
    namedTween(node(), waitTweenName()).wait(inSec).unscaled().onComplete([this] { closeTweenWait(); });
}

void KPXFunctionsBase::closeTweenWait() {
    const Action complete = currentWaitFunc;
    clearTweenWait();
    if (complete) complete();
}

void KPXFunctionsBase::clearTweenWait() {
    if (!std::exchange(isTweenWorking, false)) return;
    stopTweens(waitTweenName());
    currentWaitFunc = {};
}

std::string KPXFunctionsBase::waitTweenName() {
    // Tweens are stopped by name all over the scene, so each component needs a name of its own.
    return "tweenWait" + std::to_string(waitID.get());
}

Image* KPXFunctionsBase::getMainImageForAds(std::string_view childName) const {
    const Node* child = node().find(childName);
    if (!child) KPX::e("Can't find child: " + std::string(childName));
    return child ? child->get<Image>() : nullptr;
}

}  // namespace ombrila
