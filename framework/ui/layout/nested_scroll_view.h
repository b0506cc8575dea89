#pragma once

#include "engine/widgets/scroll_view.h"

namespace ombrila {

/// A scroll view inside another: a drag across its own axis goes to the nearest one around it.
class KPXScrollRectEx : public ScrollView {
public:
    void whenGrabbed(const PointerEvent& event) override;
    void whenDragBegins(const PointerEvent& event) override;
    void whenDragged(const PointerEvent& event) override;
    void whenDragEnds(const PointerEvent& event) override;

protected:
    void whenDisabled() override;

private:
    using DragStep = void (DragListener::*)(const PointerEvent&);

    void tellEnclosing(DragStep step, const PointerEvent& event) const;

    bool routeToParent = false;
};

}  // namespace ombrila
