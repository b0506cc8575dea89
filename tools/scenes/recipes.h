#pragma once

#include <pugixml.hpp>

namespace scenes {

/// Replaces every recipe below `parent` (ridge, peak, water, scatter, ...) by the shapes and props that it
/// stands for. A recipe's chances are seeded by its own attributes, so editing one never disturbs another.
void expandRecipes(pugi::xml_node parent);

}  // namespace scenes
