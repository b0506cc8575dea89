/*
 * Clamps a value and stretches the fill over its share, so 3 of 4 ends it at 0.75.
 */
#include "engine/widgets/slider.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace ombrila {

void Slider::setValue(float value) {
    value_ = std::clamp(value, 0.0f, maxValue);
    if (fill == nullptr) return;
    fill->setActive(value_ > 0);
    if (value_ > 0) fill->setAnchors({0, 0}, {value_ / maxValue, 1});
}

}  // namespace ombrila
