#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace ombrila {

/// A component that is drawn in a colour: an image or a text. A disabled one is not drawn.
class Graphic : public Component {
public:
    Color color;
};

/// Fades a node and everything below it as one.
class OpacityGroup final : public Component {
public:
    float alpha() const;
    void setAlpha(float alpha);
};

}  // namespace ombrila
