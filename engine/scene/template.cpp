/*
 * Stores subtree recipes by name and builds copies of them, leaving it to the caller to activate
 * the new root.
 */
#include "engine/scene/template.h"

#include "engine/scene/node.h"

namespace ombrila {

Node& Template::instantiate(Node& parent) const {
    Node& root = parent.addChild(name, false);
    build(root);
    return root;
}

void Templates::add(const std::string& name, std::function<void(Node& root)> build) {
    // A repeated name replaces the recipe in place, so pointers from `find()` then show the new
    // one.
    byName_[name] = Template{name, std::move(build)};
}

const Template* Templates::find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : &found->second;
}

}  // namespace ombrila
