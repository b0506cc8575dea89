/*
 * Wraps node calls in short overloads for insets, sizes, opacity and transforms. Insets count
 * inwards from each side, so the right and top functions flip the sign of the offset both when
 * reading and when writing. The size setters for graphics pass through to the node ones, which
 * meet in `size`, while reading an image's `width` or `height` gives the size of its picture.
 */
#include "framework/ui/layout/layout_utils.h"

#include "engine/tween/tweens.h"

namespace ombrila::UILayoutUtils {

float left(const Node& node) {
    return node.offsetMin().x;
}

float right(const Node& node) {
    return -node.offsetMax().x;
}

float top(const Node& node) {
    return -node.offsetMax().y;
}

float bottom(const Node& node) {
    return node.offsetMin().y;
}

Node& setLeft(Node& node, float inset) {
    return node.setOffsets({inset, node.offsetMin().y}, node.offsetMax());
}

Node& setRight(Node& node, float inset) {
    return node.setOffsets(node.offsetMin(), {-inset, node.offsetMax().y});
}

// An inset of 60 is stored as an upper offset of -60, which `top` reads back as 60. The other
// three sides stay put.
Node& setTop(Node& node, float inset) {
    return node.setOffsets(node.offsetMin(), {node.offsetMax().x, -inset});
}

Node& setBottom(Node& node, float inset) {
    return node.setOffsets({node.offsetMin().x, inset}, node.offsetMax());
}

float width(const Node& node) {
    return node.size().x;
}

float height(const Node& node) {
    return node.size().y;
}

Node& width(Node& node, float width) {
    return size(node, width, height(node));
}

Node& height(Node& node, float height) {
    return size(node, width(node), height);
}

Node& size(Node& node, float width, float height) {
    return node.setSize({width, height});
}

float alpha(const Graphic& graphic) {
    return graphic.color.a;
}

void alpha(Graphic& graphic, float alpha) {
    graphic.color.a = alpha;
}

float width(const Image& image) {
    // An image without a picture counts as 0 wide, whatever the size of its node.
    return image.picture ? image.picture.size().x : 0;
}

float height(const Image& image) {
    return image.picture ? image.picture.size().y : 0;
}

float widthUI(const Image& image) {
    return width(image.node());
}

float heightUI(const Image& image) {
    return height(image.node());
}

float width(const Text& label) {
    return width(label.node());
}

float height(const Text& label) {
    return height(label.node());
}

Node& width(Graphic& graphic, float width) {
    // The parameter hides the functions of the same name, so the call has to be qualified.
    return UILayoutUtils::width(graphic.node(), width);
}

Node& height(Graphic& graphic, float height) {
    return UILayoutUtils::height(graphic.node(), height);
}

ScrollView& resetPositionOnTop(ScrollView& scrollView) {
    // Clears both coordinates, so the same code also serves views that scroll sideways. A view
    // without content is left alone.
    if (scrollView.content) scrollView.content->setAnchoredPosition(VectorZero);
    return scrollView;
}

ScrollView& resetPositionOnLeft(ScrollView& scrollView) {
    return resetPositionOnTop(scrollView);
}

void stopAnimation(const Node& node, bool withChildren) {
    stopTweens(node, withChildren ? Reach::WithChildren : Reach::NodeOnly);
}

Node& resetPosition(Node& node, float x, float y) {
    return node.setWorldPosition({x, y});
}

Node& resetLocalPosition(Node& node, float x, float y) {
    return node.setLocalPosition({x, y});
}

// Called with its defaults, this sets scale zero, not one; `Reset` is the one that restores full
// scale.
Node& resetScale(Node& node, float x, float y) {
    return node.setScale({x, y});
}

Node& resetForAnimation(Node& node) {
    return setForAnimation(node, VectorZero, VectorZero);
}

Node& setForAnimation(Node& node, Vec2 position, Vec2 scale) {
    return node.setLocalPosition(position).setScale(scale);
}

Node& ResetTransf(Node& node) {
    // `Reset` has to run first: it sets the local position, which would undo the move to the
    // world's origin.
    return resetPosition(Reset(node));
}

Node& Reset(Node& node) {
    return setForAnimation(node, VectorZero, VectorOne).setRotation(0);
}

KPXThread::Ptr delay(Component& host, int ms, Action end) {
    return KPXThread::onPostStart(host, ms, std::move(end));
}

}  // namespace ombrila::UILayoutUtils
