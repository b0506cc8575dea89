#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace ombrila {

class UIAnimBaseScript;

/// A hand that taps at its node's place, over and over.
class HandTapScript final : public Component {
public:
    static constexpr TweenId AnimID = 123123123;

    Node* movableHand = nullptr;
    UIAnimBaseScript* effectTap = nullptr;

    void play();
    void reset();
    void hideAndStop() { reset(); }
};

}  // namespace ombrila
