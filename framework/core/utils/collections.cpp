/*
 * Formats texts, turns and measures vectors, and lists or destroys the nodes below a node, through
 * lists of plain pointers that own nothing.
 */
#include "framework/core/utils/collections.h"

#include <cmath>

#include <fmt/args.h>
#include <fmt/format.h>

namespace ombrila::IKPXUtils {
namespace {

void addChildren(Node& parent, bool all, std::vector<Node*>& nodes) {
    for (const auto& child : parent.children()) {
        nodes.push_back(child.get());
        if (all) addChildren(*child, all, nodes);
    }
}

}  // namespace

std::string Join(const std::vector<std::string>& values, std::string_view separator) {
    return fmt::to_string(fmt::join(values, separator));
}

std::string FormatText(std::string_view text, const std::vector<std::string>& values) {
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const std::string& value : values) arguments.push_back(value);
    return fmt::vformat(text, arguments);
}

glm::vec3 Scale(glm::vec3 original, float x, float y, float z) {
    return original * glm::vec3{x, y, z};
}

Vec2 Rotate(Vec2 v, float angle) {
    return Transform::of({0, 0}, angle, {1, 1}) * v;
}

float Angle(Vec2 vector) {
    constexpr float kNoLength = 1e-15f;
    const float length = glm::length(vector);
    if (length < kNoLength) return 0;
    // Rounding can take the ratio just past 1, where acos gives NaN; hence the clamp.
    const float degrees = glm::degrees(std::acos(std::clamp(vector.x / length, -1.0f, 1.0f)));
    // acos gives only 0 to 180, so a vector below the axis is mirrored: (0, -1) gives 360 - 90 =
    // 270. fmod turns a result rounded up to 360 into 0.
    return vector.y < 0 ? std::fmod(360 - degrees, 360.0f) : degrees;
}

std::vector<Node*> AllChild(Node& transform, bool all) {
    std::vector<Node*> nodes;
    addChildren(transform, all, nodes);
    return nodes;
}

std::vector<Node*> AndAllChild(Node& transform, bool all) {
    std::vector<Node*> nodes{&transform};
    addChildren(transform, all, nodes);
    return nodes;
}

void DestroyChilds(Node& transform, bool immediate) {
    // Works on a list made beforehand, so that destroying a child cannot disturb a walk over the
    // parent's own children.
    for (Node* child : AllChild(transform, false)) immediate ? child->destroyNow() : child->destroy();
}

}  // namespace ombrila::IKPXUtils
