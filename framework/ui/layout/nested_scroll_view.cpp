#include "framework/ui/layout/nested_scroll_view.h"

#include <utility>

#include "engine/input/pointer.h"

namespace ombrila {

void KPXScrollRectEx::whenGrabbed(const PointerEvent& event) {
    tellEnclosing(&DragListener::whenGrabbed, event);
    ScrollView::whenGrabbed(event);
}

void KPXScrollRectEx::whenDragBegins(const PointerEvent& event) {
    const Vec2 way = glm::abs(event.position - event.pressPosition);
    const bool isAcross = (!horizontal && way.x > way.y) || (!vertical && way.y > way.x);
    // With nobody to hand it to, a drag that starts askew still scrolls.
    routeToParent = isAcross && findDragListener(node().parent()) != nullptr;
    routeToParent ? tellEnclosing(&DragListener::whenDragBegins, event) : ScrollView::whenDragBegins(event);
}

void KPXScrollRectEx::whenDragged(const PointerEvent& event) {
    routeToParent ? tellEnclosing(&DragListener::whenDragged, event) : ScrollView::whenDragged(event);
}

void KPXScrollRectEx::whenDragEnds(const PointerEvent& event) {
    std::exchange(routeToParent, false) ? tellEnclosing(&DragListener::whenDragEnds, event)
                                        : ScrollView::whenDragEnds(event);
}

void KPXScrollRectEx::whenDisabled() {
    // The end of the drag will not come here any more, and the enclosing view is waiting for it.
    if (std::exchange(routeToParent, false)) tellEnclosing(&DragListener::whenDragEnds, {});
    ScrollView::whenDisabled();
}

void KPXScrollRectEx::tellEnclosing(DragStep step, const PointerEvent& event) const {
    if (DragListener* enclosing = findDragListener(node().parent())) (enclosing->*step)(event);
}

}  // namespace ombrila
