#pragma once

#include <cstdint>

#include "engine/engine.h"
#include "framework/ui/panels/panel.h"

namespace ombrila {

class Text;

/// Adds to `Base` an update that runs a few times a second of the frame time `kDelta`.
template <class Base, float FrameTime::*kDelta>
class FixedRateUpdate : public Base {
public:
    float updateNumberPerSecond = 4;

    void forceUpdate() { customUpdate(); }

protected:
    virtual void customUpdate() = 0;
    /// In every frame.
    virtual void onUpdate() {}

    void eachFrame() override {
        onUpdate();
        timerWaiting -= engine().time().*kDelta;
        if (timerWaiting > 0) return;
        timerWaiting = 1 / updateNumberPerSecond;
        customUpdate();
    }

    float timerWaiting = 0;
};

using KPXCustomTimeRefreshScript = FixedRateUpdate<KPXFunctionsBase, &FrameTime::unscaledDelta>;
/// Despite its name, this is the one that stops while the game is paused.
using KPXCustomRealTimeRefreshScript = FixedRateUpdate<KPXFunctionsBase, &FrameTime::delta>;
using KPXCustomTimeRefreshGUIScript = FixedRateUpdate<KPXGuiPanelInterface, &FrameTime::unscaledDelta>;

/// Counts down in a text, as hours, minutes and seconds.
class KPXTimerScript : public KPXCustomTimeRefreshScript {
public:
    /// The text of its own node unless set.
    Text* lTimer = nullptr;

    KPXTimerScript() { updateNumberPerSecond = 1; }

    void startTimerFrom(std::int64_t seconds, Action end);
    /// Stop and empty the text, without and with the end callback.
    void finishTimer();
    void finishedTimer();

protected:
    void customUpdate() override;

private:
    void showText(const std::string& text);

    bool isTimerWorking = false;
    std::int64_t startTimeInSeconds = -1;
    Action finishDelegate;
};

class VelqoTimerScript : public KPXTimerScript {};

}  // namespace ombrila
