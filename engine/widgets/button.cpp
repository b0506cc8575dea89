#include "engine/widgets/button.h"

#include "engine/scene/node.h"

namespace ombrila {

void Button::whenAdded() {
    if (node().hitArea.shape == HitArea::Shape::None) node().hitArea = HitArea::box();
}

void Button::click() {
    // A copy, because the action may give the button another.
    if (const Action action = onClick; action && isInteractable) action();
}

}  // namespace ombrila
