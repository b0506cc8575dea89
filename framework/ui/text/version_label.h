#pragma once

#include "engine/scene/component.h"

namespace ombrila {

/// Shows the game's version in the label of its node.
class KPXVersionScript : public Component {
public:
    void refreshVersion();

protected:
    void whenStarted() override { refreshVersion(); }
};

class VelqoVersionScript : public KPXVersionScript {};

}  // namespace ombrila
