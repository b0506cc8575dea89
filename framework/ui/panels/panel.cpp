#include "framework/ui/panels/panel.h"

#include <algorithm>
#include <utility>

#include "engine/base/errors.h"
#include "engine/draw/graphic.h"
#include "engine/tween/tweens.h"
#include "framework/core/jobs/thread.h"
#include "framework/core/utils/utils.h"
#include "framework/ui/controls/tab_bar.h"

namespace ombrila {
namespace {

constexpr int kShortestLateUpdateMs = 10;

/// An animation that throws takes no time, or its panel would stay showing or closing for ever.
template <class Start>
int lengthOf(const Start& startAnimation) {
    int ms = 0;
    guarded([&] { ms = startAnimation(); });
    return ms;
}

}  // namespace

void KPXGuiPanelInterface::prepare() {
    if (std::exchange(wasAlreadyCreated, true)) return;
    if (tabBar) tabBar->setParent(this);
    if (Node* part = node().find(kMainPanelName)) mainUIPanel = part;
    canvasMainGroup = node().get<OpacityGroup>();
    onAwake(*KPX::data());
    prepareTabs();
    onAwakeInside();
    onLocalize();
}

void KPXGuiPanelInterface::prepareTabs() {
    for (int id = 0; tabBar && id < tabBar->getCount(); ++id) {
        KPXGuiPanelInterface* page = tabBar->pageAt(id);
        if (!page || page->wasAlreadyCreated) continue;
        page->tabParent = this;
        page->prepare();
    }
}

void KPXGuiPanelInterface::destroyUI() {
    if (!isAlive()) return;
    if (KPX::findUI(node().name()) == this) KPX::removeUI(node().name());
    node().destroy();
}

KPXGuiPanelInterface& KPXGuiPanelInterface::_onShow(bool asFront) {
    // The opener's callback may be set already; the closing show's report goes to the one before.
    if (panelState == KPXPanelState::Closing) hideNow();
    if (isWorking() || !isAlive()) return *this;
    bringToBack();
    prepare();
    if (node().isActive()) {
        onShowUpdate();
        reorder(asFront);
        return *this;
    }

    panelState = KPXPanelState::Showing;
    ++showCount;
    stopTweens(node());
    stopRoutines();
    try {
        onShowUpdate();
    } catch (...) {
        // Or the panel would refuse every later show.
        panelState = KPXPanelState::Idle;
        throw;
    }
    // From here on, any callback may have hidden or destroyed the panel.
    if (panelState != KPXPanelState::Showing) return *this;
    reorder(asFront);
    node().setActive(true);
    KPXUtils::enable(mainUIPanel);
    // Only now, because a page that is not in the scene could never finish its own show.
    if (tabBar && node().isActive()) tabBar->selectTab(lastOpenedTab);
    if (node().isActiveInScene()) {
        beginEntry();
    } else {
        panelState = KPXPanelState::Idle;
    }
    return *this;
}

void KPXGuiPanelInterface::beginEntry() {
    const int builtInMs = lengthOf([this] { return _playAnimation(showAnimation, showAnimationTime); });
    const int ms = std::max({builtInMs, lengthOf([this] { return onAnimation(); }), animationMinTime});
    noAnimations = false;
    KPXThread::onPostStart(*this, ms, [this, show = showCount] {
        if (const Action finished = delegateOnFinishShowAnimation) guarded(finished);
        if (show == showCount && panelState == KPXPanelState::Showing) panelState = KPXPanelState::Idle;
    });
    KPXThread::onPostStart(*this, std::max(animationMinTime, kShortestLateUpdateMs), [this] {
        onShowLateUpdate();
        if (const Action lateUpdate = std::exchange(delegateOnShowLateUpdate, {})) lateUpdate();
    });
}

bool KPXGuiPanelInterface::onHide() {
    hideNow();
    return true;
}

void KPXGuiPanelInterface::hideNow() {
    if (!isAlive()) return;
    if (tabBar) {
        lastOpenedTab = tabBar->lastAndFirstTab;
        tabBar->onHide();
    }
    settle();
    stopRoutines();
    node().setActive(false);
}

void KPXGuiPanelInterface::whenDisabled() {
    settle();
}

void KPXGuiPanelInterface::settle() {
    completeTweens(AnimID());
    stopTweens(node(), Reach::WithChildren);
    // Its tween has just been stopped, and the next wait would otherwise begin by making its call.
    clearTweenWait();
    if (panelState == KPXPanelState::Closing) undoExitAnimation();
    noAnimations = false;
    panelState = KPXPanelState::Idle;
}

bool KPXGuiPanelInterface::onHideWithAnim(Action closedWindow, const Action& beforeAnimation) {
    if (isWorking() || !isAlive()) return false;
    panelState = KPXPanelState::Closing;
    const int show = showCount;
    if (beforeAnimation) guarded(beforeAnimation);
    int ms = animationMinTime;
    if (panelState == KPXPanelState::Closing) {
        const int builtInMs = lengthOf([this] { return _playAnimation(hideAnimation, hideAnimationTime); });
        ms = std::max({builtInMs, lengthOf([this] { return onAnimationHide(); }), ms});
    }
    // Hosted by the root, so that the opener hears of the end whatever becomes of the panel.
    KPXThread::onPostStart(ms, [panel = Handle(*this), show, closedWindow = std::move(closedWindow)] {
        if (panel && panel->showCount == show) panel->hideNow();
        if (closedWindow) closedWindow();
    });
    return true;
}

bool KPXGuiPanelInterface::closeWith(KPXButtonType result, const Action& beforeClose) {
    const auto report = [panel = Handle(*this), show = showCount, earlier = delegateOnClosePanel, result] {
        // A panel that was shown again meanwhile holds its next opener's callback.
        if (panel && panel->showCount == show) {
            panel->callOnHideDelegate(result);
        } else if (earlier) {
            earlier(result);
        }
    };
    return onHideWithAnim(report, beforeClose);
}

void KPXGuiPanelInterface::callOnHideDelegate(KPXButtonType result) {
    // A copy, because the callback may open this panel again with another.
    if (const OnClosePanel callback = delegateOnClosePanel) callback(result);
}

KPXGuiPanelInterface& KPXGuiPanelInterface::setDelegate(OnClosePanel callback) {
    delegateOnClosePanel = std::move(callback);
    return *this;
}

KPXGuiPanelInterface& KPXGuiPanelInterface::onShowLateUpdateDelegate(Action callback) {
    delegateOnShowLateUpdate = std::move(callback);
    return *this;
}

KPXGuiPanelInterface& KPXGuiPanelInterface::onShowEndAnimationDelegate(Action callback) {
    delegateOnFinishShowAnimation = std::move(callback);
    return *this;
}

void KPXGuiPanelInterface::reorder(bool asFront) {
    asFront ? bringToFront() : bringToBack();
}

KPXGuiPanelInterface& KPXGuiPanelInterface::bringToFront() {
    if (isAlive()) node().bringToFront();
    return *this;
}

KPXGuiPanelInterface& KPXGuiPanelInterface::bringToBack() {
    if (isAlive()) node().sendToBack();
    return *this;
}

KPXGuiPanelInterface& KPXGuiPanelInterface::openTab(int position) {
    if (!tabBar) return onShow();
    lastOpenedTab = position;
    onShow();
    lastOpenedTab = position;
    return *this;
}

int KPXGuiPanelInterface::getOpenedTab() const {
    return tabBar ? tabBar->lastAndFirstTab : -1;
}

KPXGuiPanelInterface* KPXGuiPanelInterface::getTab(int id) const {
    return tabBar ? tabBar->pageAt(id) : nullptr;
}

KPXTabButtonScript* KPXGuiPanelInterface::getTabButtonAt(int id) const {
    return tabBar ? tabBar->buttonAt(id) : nullptr;
}

void KPXGuiPanelInterface::runOnMain(Action action) {
    KPX::runOnMain(std::move(action));
}

void KPXGuiPanelInterface::runOnThread(Action action) {
    KPXThread::onStart(*this, std::move(action));
}

bool KPXGuiPanelInterface::GetKey(Key key) {
    return KPXUtils::GetKey(key);
}

}  // namespace ombrila
