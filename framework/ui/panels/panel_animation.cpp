/*
 * Moves, scales or fades a panel's animated part as the panel comes and goes. The setters store
 * the wanted kind and length, and _playAnimation turns them into an unscaled tween under the
 * panel's own id, or puts the panel at rest when there is nothing to play. undoExitAnimation
 * restores what an exit left changed.
 */
#include <cmath>

#include "engine/draw/graphic.h"
#include "engine/tween/tweens.h"
#include "framework/core/interface_root.h"
#include "framework/ui/panels/panel.h"

namespace ombrila {
namespace {

constexpr int kNoAnimationMs = 5;
/// In screens: far enough for the largest panel to be out of sight.
constexpr float kSlideDistance = 1.5f;

// A screen 1080 high gives 1620: a centred panel of that height then spans 1080 to 2160, clear of
// the visible edge at 540. Truncating keeps the later casts to int exact.
float slideDistance(int screenLength) {
    return std::trunc(static_cast<float>(screenLength) * kSlideDistance);
}

void putAtRest(Node& node) {
    node.setScale(1).setWorldPosition({0, 0});
}

}  // namespace

KPXGuiPanelInterface& KPXGuiPanelInterface::overrideInAnimation(Animation inAnimation, float time) {
    showAnimation = inAnimation;
    showAnimationTime = time;
    return *this;
}

KPXGuiPanelInterface& KPXGuiPanelInterface::overrideOutAnimation(Animation outAnimation, float time) {
    hideAnimation = outAnimation;
    hideAnimationTime = time;
    return *this;
}

KPXGuiPanelInterface& KPXGuiPanelInterface::disableAnimation() {
    noAnimations = true;
    return *this;
}

// Makes the whole panel the animated part. Without an OpacityGroup on its node, fades are skipped
// with a warning.
void KPXGuiPanelInterface::setAnimationAsFullScreen() {
    mainUIPanel = &node();
    canvasMainGroup = node().get<OpacityGroup>();
}

int KPXGuiPanelInterface::_playAnimation(Animation id, float time) {
    if (noAnimations || id == Animation::None || !mainUIPanel) {
        resetPanelPosition();
        return kNoAnimationMs;
    }
    Node& part = *mainUIPanel;
    const float dx = slideDistance(KPXRoot::getWidthUI());
    const float dy = slideDistance(KPXRoot::getHeightUI());
    // Older tweens end before the part is centred, so that none can move it afterwards.
    stopTweens(part);
    completeTweens(AnimID());
    part.setWorldPosition({0, 0});

    const Vec2 rest{0, 0};
    const auto slide = [&](Vec2 from, Vec2 to) {
        tween(part.setScale(1).setLocalPosition(from)).moveTo(to, time).id(AnimID()).unscaled();
    };
    const auto zoom = [&](float from, float to) {
        tween(part.setScale(from).setLocalPosition(rest)).scaleTo(Vec2{to}, time).id(AnimID()).unscaled();
    };
    switch (id) {
        case Animation::None: break;
        // The hook is given the slide distances, one and a half screens, and not the screen's own
        // size.
        case Animation::Custom:
            onCustomAnimationStart(part, time, static_cast<int>(dx), static_cast<int>(dy));
            break;
        case Animation::FadeIn: playFade(0, 1, time); break;
        case Animation::FadeOut: playFade(1, 0, time); break;
        case Animation::ScaleIn: zoom(0, 1); break;
        case Animation::ScaleOut: zoom(1, 0); break;
        case Animation::FromTop: slide({0, dy}, rest); break;
        case Animation::FromBottom: slide({0, -dy}, rest); break;
        case Animation::FromLeft: slide({-dx, 0}, rest); break;
        case Animation::FromRight: slide({dx, 0}, rest); break;
        case Animation::ToTop: slide(rest, {0, dy}); break;
        case Animation::ToBottom: slide(rest, {0, -dy}); break;
        case Animation::ToLeft: slide(rest, {-dx, 0}); break;
        case Animation::ToRight: slide(rest, {dx, 0}); break;
    }
    // Seconds to milliseconds: the default entry time of 0.35 gives 350.
    return static_cast<int>(time * 1000);
}

void KPXGuiPanelInterface::resetPanelPosition() {
    putAtRest(node());
    if (!mainUIPanel) return;
    // A whole panel that is its own animated part must not be shown by being told to close.
    if (mainUIPanel != &node()) mainUIPanel->setActive(true);
    putAtRest(*mainUIPanel);
}

void KPXGuiPanelInterface::playFade(float from, float to, float time) {
    if (!canvasMainGroup) return KPX::w("canvasMainGroup for " + node().name() + " is null!!!");
    canvasMainGroup->setAlpha(from);
    tween(canvasMainGroup->node()).fadeTo(to, time).id(AnimID()).unscaled();
}

// Slides need no undoing, since _playAnimation centres the part again, but neither a slide nor
// resetPanelPosition restores an opacity that FadeOut left at 0.
void KPXGuiPanelInterface::undoExitAnimation() {
    // The next entry may be of another kind, which would leave the panel invisible.
    if (hideAnimation == Animation::FadeOut && canvasMainGroup) canvasMainGroup->setAlpha(1);
    if (hideAnimation == Animation::ScaleOut && mainUIPanel) mainUIPanel->setScale(1);
}

}  // namespace ombrila
