/*
 * Keeps the scene's tree: who owns whom, in what order, and which nodes are active.
 * `isActiveInScene_` caches the node's own switch combined with those of its ancestors.
 * `setActive`, `setParent` and `destroyNow` go through `followParent`, which first updates the
 * subtree and then lets the components wake, enable or disable. Destroying a node also tells its
 * components, and then hands its memory to the scene instead of freeing it, since one of its own
 * callbacks may be running.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/errors.h"
#include "engine/scene/scene.h"

namespace ombrila {

Node& Node::addChild(std::string name, bool isActive) {
    Node& child = *children_.emplace_back(std::make_unique<Node>(scene_, std::move(name)));
    child.parent_ = this;
    child.isActive_ = isActive;
    // Set directly, as the new node has no components to tell.
    child.isActiveInScene_ = isActive && isActiveInScene_;
    return child;
}

Node* Node::child(int index) const {
    return index >= 0 && index < childCount() ? children_[static_cast<std::size_t>(index)].get() : nullptr;
}

Node* Node::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        // Only the first child of that name is followed: for "card/lTitle" a second "card" is not
        // searched when the first has no "lTitle".
        if (child->name_ != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child.get() : child->find(path.substr(slash + 1));
    }
    return nullptr;
}

Node* Node::findDeep(std::string_view name) const {
    for (const auto& child : children_) {
        if (Node* match = child->name_ == name ? child.get() : child->findDeep(name)) return match;
    }
    return nullptr;
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ != nullptr && parent_->isWithin(ancestor));
}

void Node::setParent(Node& parent) {
    if (isBeingDestroyed_) return;
    // Checked before `detach`, so that a refused move leaves the tree as it was.
    if (parent.isWithin(*this)) throw std::logic_error("The node " + name_ + " cannot go below itself");
    parent.children_.push_back(detach());
    parent_ = &parent;
    followParent();
}

void Node::setParentKeepingPlace(Node& parent) {
    // Position and size are read before the move, as both depend on the old parent's rectangle.
    const Vec2 position = worldPosition();
    const Vec2 keptSize = size();
    setParent(parent);
    setSize(keptSize).setWorldPosition(position);
}

int Node::siblingIndex() const {
    if (parent_ == nullptr) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

void Node::setSiblingIndex(int index) {
    if (parent_ == nullptr) return;
    const auto from = parent_->children_.begin() + siblingIndex();
    const auto to = parent_->children_.begin() + std::clamp(index, 0, parent_->childCount() - 1);
    if (from < to) {
        // Moving a from 0 to 2 in a b c d gives b c a d: the nodes between shift by one and keep
        // their order.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

// Needs a parent. The caller must keep the result, or the node and all below it die.
std::unique_ptr<Node> Node::detach() {
    const auto place = parent_->children_.begin() + siblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

Component& Node::attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.node_ = this;
    attached.whenAdded();
    attached.followNode();
    return attached;
}

void Node::setActive(bool isActive) {
    if (isBeingDestroyed_) return;
    isActive_ = isActive;
    followParent();
}

void Node::collectComponents(std::vector<Component*>& found, bool onlyThroughActive) const {
    for (const auto& component : components_) found.push_back(component.get());
    for (const auto& child : children_) {
        if (child->isActive_ || !onlyThroughActive) child->collectComponents(found, onlyThroughActive);
    }
}

void Node::followParent() {
    // Switching a node below a hidden parent ends here: only its own switch changes and no
    // callback runs.
    if (isActiveInScene_ == (isActive_ && parent_ != nullptr && parent_->isActiveInScene_)) return;
    // The whole subtree changes before anyone is told, and the list is a copy, so that a callback
    // sees a settled tree and may change it.
    inheritActivity();
    std::vector<Component*> components;
    collectComponents(components, true);
    for (Component* component : components) component->followNode();
}

void Node::inheritActivity() {
    isActiveInScene_ = isActive_ && parent_ != nullptr && parent_->isActiveInScene_;
    if (!isActiveInScene_) {
        for (const auto& component : components_) component->stopRoutines();
    }
    for (const auto& child : children_) {
        // A child that is switched off was inactive already, with all below it.
        if (child->isActive_) child->inheritActivity();
    }
}

void Node::destroy() {
    scene_.doomed_.emplace_back(this);
}

void Node::destroyNow() {
    if (isBeingDestroyed_) return;
    // Set first, so that a callback that calls `destroyNow`, `setActive` or `setParent` on this
    // node returns from it at once.
    isBeingDestroyed_ = true;
    isActive_ = false;
    followParent();

    std::vector<Component*> components;
    collectComponents(components, false);
    // Some are not yet disabled when this is called from the middle of a deactivation.
    for (Component* component : components) component->followNode();
    for (Component* component : components) {
        // An earlier callback may have moved it out of this tree.
        if (!component->node().isWithin(*this)) continue;
        // Clearing the flag before the call keeps `whenDestroyed` to one run, even if the callback
        // destroys another node of this tree.
        if (std::exchange(component->isAwake_, false)) guarded([component] { component->whenDestroyed(); });
    }
    expireAll();
    scene_.destroyed_.push_back(detach());
}

void Node::expireAll() {
    isBeingDestroyed_ = true;
    expire();
    for (const auto& component : components_) component->expire();
    for (const auto& child : children_) child->expireAll();
}

}  // namespace ombrila
