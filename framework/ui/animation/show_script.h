#pragma once

#include "engine/scene/node.h"

namespace ombrila {

/// Keeps its node at scale zero until it pops into view.
class KPXShowScript : public Component {
public:
    void reset();
    void playFadeIn(float duration, Action end);
    void playFadeIn(Action end = {}) { playFadeIn(kUsualSeconds, std::move(end)); }
    /// Shrinks it out of view.
    void playFadeOut(float duration, Action end);
    /// Both leave it at scale zero.
    void showObj();
    void hideObj();

protected:
    void whenAwake() override { reset(); }

private:
    static constexpr float kUsualSeconds = 0.5f;
};

class VelqoShowScript : public KPXShowScript {};

}  // namespace ombrila
