/*
 * Works out a node's rectangle and transforms from its anchors, pivot, anchored position, size
 * delta, rotation and scale. Anchors are shares of the parent's rectangle and the size delta is
 * added to the span between them, so equal anchors give a fixed size and spread ones follow the
 * parent. The setters that solve for a value use the anchors, pivot and parent of that moment, so
 * those have to be set first.
 */
#include "engine/scene/node.h"

namespace ombrila {

Node& Node::setAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    return *this;
}

Node& Node::setPivot(Vec2 pivot) {
    pivot_ = pivot;
    return *this;
}

Node& Node::setAnchoredPosition(Vec2 position) {
    anchoredPosition_ = position;
    return *this;
}

Node& Node::setSizeDelta(Vec2 sizeDelta) {
    sizeDelta_ = sizeDelta;
    return *this;
}

// The corners are measured from the anchors. Changing the pivot afterwards moves the rectangle,
// since the stored position was solved for the old one.
Node& Node::setOffsets(Vec2 min, Vec2 max) {
    return setSizeDelta(max - min).setAnchoredPosition(min + (max - min) * pivot_);
}

Node& Node::place(Vec2 anchorPoint, Vec2 position, Vec2 size) {
    return setAnchors(anchorPoint, anchorPoint).setOffsets(position - size * 0.5f, position + size * 0.5f);
}

// With left 10, right 30 and pivot 0.5, the size delta is -40 and the position -10. In a parent
// from 0 to 100 that gives a width of 60 about 40, thus 10 to 70.
Node& Node::stretch(Insets insets) {
    return setAnchors({0, 0}, {1, 1}).setOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

Vec2 Node::size() const {
    if (anchorMin_ == anchorMax_) return sizeDelta_;
    return parentRect().size() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

// Solves `size()` for the size delta. With spread anchors the size still follows later changes of
// the parent.
Node& Node::setSize(Vec2 size) {
    return setSizeDelta(size - parentRect().size() * (anchorMax_ - anchorMin_));
}

// The next three run for every drawn node in every frame, and are spelled out by coordinate
// because builds for debugging do not inline the vector operators.

Rect Node::rectIn(const Rect& parentRect) const {
    const float width = (parentRect.max.x - parentRect.min.x) * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    const float height = (parentRect.max.y - parentRect.min.y) * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    // The origin is the pivot: a width of 100 with pivot 0.25 reaches from -25 to 75.
    return {{-width * pivot_.x, -height * pivot_.y}, {width - width * pivot_.x, height - height * pivot_.y}};
}

Vec2 Node::anchorPointIn(const Rect& parentRect) const {
    const float shareX = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    const float shareY = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {parentRect.min.x + (parentRect.max.x - parentRect.min.x) * shareX,
            parentRect.min.y + (parentRect.max.y - parentRect.min.y) * shareY};
}

Transform Node::toParent(const Rect& parentRect) const {
    const Vec2 point = anchorPointIn(parentRect);
    return Transform::of({point.x + anchoredPosition_.x, point.y + anchoredPosition_.y}, rotation_, scale_);
}

Vec2 Node::localPosition() const {
    return anchorPointIn(parentRect()) + anchoredPosition_;
}

Node& Node::setLocalPosition(Vec2 position) {
    return setAnchoredPosition(position - anchorPointIn(parentRect()));
}

Node& Node::setScale(Vec2 scale) {
    scale_ = scale;
    return *this;
}

Node& Node::setRotation(float degrees) {
    rotation_ = degrees;
    return *this;
}

Transform Node::toWorld() const {
    const Transform own = toParent(parentRect());
    return parent_ ? parent_->toWorld() * own : own;
}

Rect Node::worldRect() const {
    const Transform transform = toWorld();
    return {transform * rect().min, transform * rect().max};
}

// The parent's transform is undone first, because positions are stored relative to the parent.
// Without a parent, world and local position are the same.
Node& Node::setWorldPosition(Vec2 position) {
    return setLocalPosition(parent_ ? parent_->toWorld().undo(position) : position);
}

}  // namespace ombrila
