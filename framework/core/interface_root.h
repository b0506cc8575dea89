#pragma once

#include "engine/scene/node.h"

namespace ombrila {

/// Marks its node as the layer that panels and effects are attached to. A scene puts a `VelqoRoot`
/// on `Scene::panelLayer()`.
class KPXRoot : public Component {
public:
    enum class Fit {
        /// Covers the layer, as a panel does.
        Stretch,
        /// Keeps its anchors and its size, as an effect does.
        KeepSize,
    };

    static KPXRoot* root() { return _instance.get(); }
    /// The layer; null when the scene has none.
    static Node* getRoot() { return root() ? &root()->node() : nullptr; }
    /// The canvas, which does a camera's work here: it maps the layer to the screen.
    static Node& getRenderCamera();

    /// In whole interface units; the canvas's when there is no layer.
    static int getWidthUI();
    static int getHeightUI();

    /// Makes `object` the layer's last child, at its centre and unscaled.
    static void attachToRoot(Node& object, Fit fit = Fit::Stretch);
    /// Arranges the children of a node that has a layout at once, not at the end of the frame.
    static void rebuildLayout(Node& object);

protected:
    void whenAwake() override;

private:
    static inline Handle<KPXRoot> _instance;
};

class VelqoRoot final : public KPXRoot {};

}  // namespace ombrila
