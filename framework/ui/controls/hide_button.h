#pragma once

#include "engine/scene/component.h"

namespace ombrila {

/// Deactivates its node, when it wakes, in the builds and on the platforms that it names.
class KPXHideButtonScript : public Component {
public:
    bool hideInRelease = false;
    bool hideInIOS = false;
    bool hideInAndroid = false;
    bool hideInEditor = false;

protected:
    void whenAwake() override;
};

class VelqoHideButtonScript : public KPXHideButtonScript {};

}  // namespace ombrila
