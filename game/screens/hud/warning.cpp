/*
 * Shows one warning at a time on a plate that grows, waits, and sinks while it fades. isPresenting
 * turns further calls away until reset runs, either at the end of the tween or from outside.
 */
#include "game/screens/hud/warning.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "framework/ui/text/label.h"

namespace ombrila {

namespace {

constexpr float kPlateMargins = 64;
constexpr float kWidestPlate = 710;
constexpr float kGrowSeconds = 0.5f;
constexpr float kHoldSeconds = 1.3f;
constexpr float kSinkSeconds = 0.4f;
constexpr float kSinkDistance = 200;

}  // namespace

void WarningMessageScript::showWarningFor(const std::string& text) {
    if (isPresenting) return;
    reset();
    isPresenting = true;
    lText->setText(text);
    // A text 500 wide gives a plate of 564; one of 700 would need 764 and is held at 710.
    plate->setSize({std::min(lText->preferredSize().x + kPlateMargins, kWidestPlate), plate->size().y});
    plate->setScale(0).setActive(true);
    const auto sink = [this](float share) {
        plate->setLocalPosition({0, -kSinkDistance * share}).opacity = 1 - share;
    };
    tween(*plate)
        .scaleTo({1, 1}, kGrowSeconds)
        .ease(Ease::InOutQuad)
        .wait(kHoldSeconds)
        .value(0, 1, kSinkSeconds, sink)
        .ease(Ease::Linear)
        .unscaled()
        .id(animID.get())
        .onComplete([this] { reset(); });
}

void WarningMessageScript::reset() {
    // Ended first, so that the resting values below replace its last ones; the sink leaves the
    // opacity at 0.
    completeTweens(animID.get());
    isPresenting = false;
    plate->opacity = 1;
    plate->setLocalPosition({0, 0}).setActive(false);
}

}  // namespace ombrila
