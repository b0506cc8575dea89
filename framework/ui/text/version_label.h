#pragma once

#include "engine/scene/component.h"

namespace ombrila {

class KPXLabel;

/// Shows the game's version in the label of its node.
class KPXVersionScript : public Component {
public:
    /// The label on its own node.
    KPXLabel* tvVersion = nullptr;

    void refreshVersion();

protected:
    void whenAwake() override;
    void whenStarted() override { refreshVersion(); }
};

class VelqoVersionScript : public KPXVersionScript {};

}  // namespace ombrila
