#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace ombrila {

class Scene;

/// Where a node catches the pointer. Looks catch nothing by themselves.
struct HitArea {
    enum class Shape { None, Box, Round };

    Shape shape = Shape::None;
    /// Of the node's rectangle, or of the largest circle in it.
    float share = 1;

    static constexpr HitArea box(float share = 1) { return {Shape::Box, share}; }
    static constexpr HitArea round(float share = 1) { return {Shape::Round, share}; }
};

/// A named rectangle in the scene's tree, which owns its children and its components. Later
/// siblings are drawn, and hit, in front of earlier ones.
///
/// Layout: the two anchors are shares of the parent's rectangle. The node's size is the span
/// between them plus `sizeDelta`, and its pivot, the origin of its own space, lies
/// `anchoredPosition` from the same share of that span. A new node is a point at its parent's centre.
class Node final : public Mortal {
public:
    Node(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

    Scene& scene() const { return scene_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // The tree.

    Node& addChild(std::string name, bool isActive = true);
    Node* parent() const { return parent_; }
    /// Not to be held across a callback, which may change it.
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Node* child(int index) const;
    /// A child by name, or a descendant by a path such as "card/lTitle".
    Node* find(std::string_view path) const;
    /// The first descendant of that name, depth first.
    Node* findDeep(std::string_view name) const;
    /// Whether this is `ancestor` or lies below it.
    bool isWithin(const Node& ancestor) const;

    /// Becomes the last child of `parent`, keeping its layout values.
    void setParent(Node& parent);
    /// The same, but stays where it is on the screen.
    void setParentKeepingPlace(Node& parent);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void bringToFront() { setSiblingIndex(parent_ ? parent_->childCount() - 1 : 0); }
    void sendToBack() { setSiblingIndex(0); }

    // Life.

    /// The node's own switch.
    bool isActive() const { return isActive_; }
    /// Its own switch and those of all its ancestors.
    bool isActiveInScene() const { return isActiveInScene_; }
    void setActive(bool isActive);
    /// Destroys it at the end of the frame.
    void destroy();
    /// Destroys it at once. Its memory lasts to the end of the frame, so a callback may finish.
    void destroyNow();

    // Components.

    /// On a node that is active in the scene the component wakes before this returns, so a
    /// template builds on an inactive node.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    /// The first component that is a T; T may be any of its bases.
    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// The first T on this node or below it, depth first, active or not.
    template <class T>
    T* getInChildren() const {
        T* match = get<T>();
        for (auto child = children_.begin(); !match && child != children_.end(); ++child) {
            match = (*child)->getInChildren<T>();
        }
        return match;
    }
    /// The first T on this node or above it.
    template <class T>
    T* getInParents() const {
        T* match = get<T>();
        return match || !parent_ ? match : parent_->getInParents<T>();
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Layout, in interface units. Setters return the node, so that templates can chain them.

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Node& setAnchors(Vec2 min, Vec2 max);
    Node& setPivot(Vec2 pivot);
    Node& setAnchoredPosition(Vec2 position);
    Node& setSizeDelta(Vec2 sizeDelta);

    /// The lower-left and the upper-right corner's distance from its anchor.
    Vec2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vec2 offsetMax() const { return offsetMin() + sizeDelta_; }
    Node& setOffsets(Vec2 min, Vec2 max);

    /// Gives it a fixed size, with its centre `position` from one point of the parent.
    Node& place(Vec2 anchorPoint, Vec2 position, Vec2 size);
    /// Makes it follow the parent's four sides.
    Node& stretch(Insets insets = {});

    Vec2 size() const;
    Node& setSize(Vec2 size);
    /// In its own space.
    Rect rect() const { return rectOfSize(size()); }

    // Place, in the parent's space and in the world's, where the screen is 2 units high.

    Vec2 localPosition() const;
    Node& setLocalPosition(Vec2 position);
    Vec2 scale() const { return scale_; }
    Node& setScale(Vec2 scale);
    Node& setScale(float scale) { return setScale(Vec2{scale}); }
    /// Degrees, counter-clockwise.
    float rotation() const { return rotation_; }
    Node& setRotation(float degrees);

    Vec2 worldPosition() const { return toWorld().origin; }
    Node& setWorldPosition(Vec2 position);
    Transform toWorld() const;
    /// Its rectangle in the world, for a node that is not turned.
    Rect worldRect() const;

    /// For walks from the top down, which know the parent's rectangle already.
    Rect rectIn(const Rect& parentRect) const;
    Transform toParent(const Rect& parentRect) const;

    // How the node and all below it are drawn and hit.

    float opacity = 1;
    bool clipsChildren = false;
    /// False lets the pointer through this node and all below it.
    bool catchesPointer = true;
    HitArea hitArea;
    /// A raised node is drawn after the rest of its nearest ancestor that `drawsRaised`, as a
    /// flying letter is over the cells that come after its own.
    bool isRaised = false;
    bool drawsRaised = false;

private:
    friend class Scene;

    Component& attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> detach();
    Rect parentRect() const { return parent_ ? parent_->rect() : Rect{}; }
    Rect rectOfSize(Vec2 size) const { return {-size * pivot_, size - size * pivot_}; }
    Vec2 anchorPointIn(const Rect& parentRect) const;

    void followParent();
    void inheritActivity();
    void collectComponents(std::vector<Component*>& found, bool onlyThroughActive) const;
    void expireAll();

    Scene& scene_;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec2 anchorMin_ = anchor::center;
    Vec2 anchorMax_ = anchor::center;
    Vec2 pivot_ = anchor::center;
    Vec2 anchoredPosition_{0, 0};
    Vec2 sizeDelta_{0, 0};
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    bool isActive_ = true;
    bool isActiveInScene_ = false;
    bool isBeingDestroyed_ = false;
};

}  // namespace ombrila
