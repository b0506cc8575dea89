#pragma once

#include "engine/draw/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "framework/core/jobs/thread.h"

/// Short forms for the insets, sizes, opacity and place of interface nodes. Those that set something
/// on a node return it, so that calls chain.
namespace ombrila::UILayoutUtils {

inline constexpr Vec2 VectorZero{0, 0};
inline constexpr Vec2 VectorOne{1, 1};

/// A node is its own rectangle.
inline Node& getRT(Node& node) {
    return node;
}

// The insets of a stretched node from its parent's sides.

float left(const Node& node);
float right(const Node& node);
float top(const Node& node);
float bottom(const Node& node);
Node& setLeft(Node& node, float inset);
Node& setRight(Node& node, float inset);
Node& setTop(Node& node, float inset);
Node& setBottom(Node& node, float inset);

// The size that a node has, whatever its anchors. Setting one side keeps the other.

float width(const Node& node);
float height(const Node& node);
Node& width(Node& node, float width);
Node& height(Node& node, float height);
Node& size(Node& node, float width, float height);

// Images and labels.

float alpha(const Graphic& graphic);
void alpha(Graphic& graphic, float alpha);
/// Of the image's picture.
float width(const Image& image);
float height(const Image& image);
/// Of the node.
float widthUI(const Image& image);
float heightUI(const Image& image);
float width(const Text& label);
float height(const Text& label);
Node& width(Graphic& graphic, float width);
Node& height(Graphic& graphic, float height);

/// Both scroll back to the start.
ScrollView& resetPositionOnTop(ScrollView& scrollView);
ScrollView& resetPositionOnLeft(ScrollView& scrollView);

void stopAnimation(const Node& node, bool withChildren);
/// In the world.
Node& resetPosition(Node& node, float x = 0, float y = 0);
Node& resetLocalPosition(Node& node, float x = 0, float y = 0);
Node& resetScale(Node& node, float x = 0, float y = 0);
/// At its parent's pivot, with scale zero.
Node& resetForAnimation(Node& node);
Node& setForAnimation(Node& node, Vec2 position, Vec2 scale);
/// Upright and at scale one: at the world's origin, and at its parent's pivot.
Node& ResetTransf(Node& node);
Node& Reset(Node& node);

/// Runs `end` after `ms` of real time, unless `host` is deactivated first.
KPXThread::Ptr delay(Component& host, int ms, Action end);

}  // namespace ombrila::UILayoutUtils
