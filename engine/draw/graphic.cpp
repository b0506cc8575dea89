/*
 * Reads and writes the opacity of the component's node, and keeps no copy.
 */
#include "engine/draw/graphic.h"

#include "engine/scene/node.h"

namespace ombrila {

float OpacityGroup::alpha() const {
    return node().opacity;
}

void OpacityGroup::setAlpha(float alpha) {
    node().opacity = alpha;
}

}  // namespace ombrila
