/*
 * Remembers the layer node, measures it and attaches objects to it. The KPXRoot that woke last is
 * the one used; without one, sizes come from the canvas and attaching is refused with an error.
 */
#include "framework/core/interface_root.h"

#include "engine/engine.h"
#include "engine/widgets/grid_layout.h"
#include "framework/core/kpx.h"

namespace ombrila {
namespace {

Vec2 layerSize() {
    return (KPXRoot::getRoot() ? *KPXRoot::getRoot() : engine().scene().canvas()).size();
}

}  // namespace

void KPXRoot::whenAwake() {
    KPX::d("====== Creating " + typeName(typeid(*this)) + " instance =====");
    _instance = this;
}

Node& KPXRoot::getRenderCamera() {
    return engine().scene().canvas();
}

int KPXRoot::getWidthUI() {
    // Fractions are cut off: 1080.9 gives 1080.
    return static_cast<int>(layerSize().x);
}

int KPXRoot::getHeightUI() {
    return static_cast<int>(layerSize().y);
}

void KPXRoot::attachToRoot(Node& object, Fit fit) {
    Node* layer = getRoot();
    // Without a layer the object keeps its present parent.
    if (!layer) return KPX::e("The root layer is missing: cannot attach " + object.name());
    object.setParent(*layer);
    object.setLocalPosition({0, 0}).setScale(1);
    if (fit == Fit::Stretch) object.setPivot(anchor::center).stretch();
}

void KPXRoot::rebuildLayout(Node& object) {
    if (auto* layout = object.get<GridLayout>()) layout->arrange();
}

}  // namespace ombrila
