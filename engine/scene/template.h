#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace ombrila {

class Node;

/// A named recipe for a subtree.
struct Template {
    std::string name;
    std::function<void(Node& root)> build;

    explicit operator bool() const { return build != nullptr; }

    /// Builds a copy as the last child of `parent`. It is inactive, so nothing in it has woken.
    Node& instantiate(Node& parent) const;
};

/// The templates that can be found by name.
class Templates {
public:
    void add(const std::string& name, std::function<void(Node& root)> build);
    const Template* find(std::string_view name) const;

private:
    std::map<std::string, Template, std::less<>> byName_;
};

}  // namespace ombrila
