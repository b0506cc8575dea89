#pragma once

#include "engine/scene/component.h"

namespace ombrila {

class VelqoButton;

/// Keeps its node out of sight until the player has come to a given level.
class UpdateParentVisibilityPerLevel : public Component {
public:
    int showAtLevel = 3;

    virtual void updateButtons();

private:
    void whenEnabled() override { updateButtons(); }
    void whenStarted() override { updateButtons(); }
};

/// Makes the button of its node ignore taps in the second level.
class DisableEnableButtonScript final : public Component {
public:
    void updateButtons() const;

private:
    void whenAwake() override;
    void whenEnabled() override { updateButtons(); }
    void whenStarted() override { updateButtons(); }

    VelqoButton* btnInside = nullptr;
};

}  // namespace ombrila
