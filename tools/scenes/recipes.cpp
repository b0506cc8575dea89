/*
 * Replaces recipe elements in the tree by the markup that their functions generate. Each expansion
 * seeds its own dice from the element's attributes, parses the generated markup into the element
 * and renames it to a plain group. The walk then continues into the new children, so recipes may
 * produce or contain other recipes.
 */
#include "tools/scenes/recipes.h"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/scenes/landforms.h"
#include "tools/scenes/patterns.h"

namespace scenes {
namespace {

using Recipe = std::string (*)(pugi::xml_node, Dice&);

const std::map<std::string_view, Recipe> kRecipes = {
    {"ridge", ridge},     {"peak", peak},       {"water", water},     {"mist", mist},
    {"scatter", scatter}, {"furrows", furrows}, {"skyline", skyline}, {"curtain", curtain},
};

/// Colours are left out, so that recolouring a thing keeps its shape.
std::string seedOf(pugi::xml_node recipe) {
    std::string seed;
    for (const pugi::xml_attribute attribute : recipe.attributes()) {
        const std::string_view value = attribute.value();
        // Only values that begin with '#' count as colours, so changing a fill from "tint" to
        // "tint-10" does alter the shape.
        if (!value.starts_with('#') && std::string_view{attribute.name()} != "depth") seed += value;
    }
    return seed;
}

/// The recipe becomes a group, and so keeps its depth, tint and placement.
void expand(pugi::xml_node element, Recipe recipe) {
    Dice dice{seedOf(element)};
    // The recipe has to read the element before its children and fill are removed.
    const std::string markup = recipe(element, dice);
    element.remove_children();
    element.remove_attribute("fill");
    if (!element.append_buffer(markup.data(), markup.size())) {
        throw std::runtime_error(std::string{"<"} + element.name() + "> comes to nothing that can be drawn");
    }
    // Renaming comes last because the error message needs the old name.
    element.set_name("g");
}

}  // namespace

void expandRecipes(pugi::xml_node parent) {
    for (const pugi::xml_node element : parent.children()) {
        if (const auto recipe = kRecipes.find(element.name()); recipe != kRecipes.end()) {
            expand(element, recipe->second);
        }
        expandRecipes(element);
    }
}

}  // namespace scenes
