#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"

namespace ombrila {

/// Turns a click on its node into one action. It has no look and no feedback of its own, and gives
/// the node a box to be hit in unless it has a hit area already.
class Button : public Component, public PointerListener {
public:
    bool isInteractable = true;
    Action onClick;

    void click();

private:
    void whenAdded() override;
    void whenClicked(const PointerEvent& /*event*/) override { click(); }
};

}  // namespace ombrila
