#pragma once

#include "engine/scene/component.h"

namespace ombrila {

/// Shows a value as the width of a bar.
class Slider final : public Component {
public:
    /// Stretched from its parent's left side over the value's share of it; hidden at zero.
    Node* fill = nullptr;
    float maxValue = 1;

    float value() const { return value_; }
    /// Kept between 0 and `maxValue`.
    void setValue(float value);

private:
    float value_ = 0;
};

}  // namespace ombrila
