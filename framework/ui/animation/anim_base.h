#pragma once

#include "engine/scene/node.h"
#include "framework/ui/panels/functions_base.h"

namespace ombrila {

class OpacityGroup;

/// Base of the small animations that a template attaches to a node. A subclass runs all its tweens
/// under `AnimID()`.
class UIAnimBaseScript : public Component {
public:
    TweenId AnimID() { return animID.get(); }

    /// Prepares and resets it the first time; each of the following does so first.
    void onCreate();
    /// From the start.
    void onPlay(Action end = {});
    void onStop();
    void onReset();
    void onStopAndReset() { onReset(); }

    static float randomValue(float from, float to);
    /// Of its node's opacity group; without one nothing is set, and 0 is read.
    void setAlpha(float alpha);
    float getAlpha() const;

protected:
    virtual void playAnim(Action end) = 0;
    virtual void stopAnim() = 0;
    virtual void resetAnim() = 0;
    virtual void createAnim() {}

    void whenAwake() override { onCreate(); }

    OpacityGroup* canvasGroup = nullptr;

private:
    LazyAnimID animID;
    bool wasCreated = false;
};

}  // namespace ombrila
