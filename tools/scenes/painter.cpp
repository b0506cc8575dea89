/*
 * Walks a scene's XML tree and appends SVG text for each element that the mood shows. Lighting is
 * passed down by value, so what an element changes reaches its own content but not its siblings.
 * Palette turns colours into paint and gathers the gradients, which is why the document is put
 * together after all painting is done.
 */
#include "tools/scenes/painter.h"

#include <stdexcept>

#include <fmt/core.h>

#include "tools/scenes/canvas.h"
#include "tools/scenes/markup.h"
#include "tools/scenes/palette.h"
#include "tools/scenes/shapes.h"
#include "tools/scenes/sky.h"

namespace scenes {
namespace {

// The result begins with a space, so it can follow a tag name or another attribute directly; a
// missing attribute adds nothing.
std::string copied(pugi::xml_node element, const char* attribute) {
    const auto value = element.attribute(attribute);
    return value ? fmt::format(R"( {}="{}")", attribute, value.value()) : "";
}

class Painter {
public:
    // Props and mood are held by reference here and in the palette, so both must outlive the
    // painter.
    Painter(const Props& props, const Mood& mood) : props_{props}, mood_{mood}, palette_{mood} {}

    void paintChildren(pugi::xml_node parent, const Lighting& lighting) {
        for (const pugi::xml_node element : parent.children()) paint(element, lighting);
    }

    // Call this after painting, when the palette knows every gradient in use. The shift by
    // kSceneReach moves scene x = 0 to the middle, so that the left edge lies at 0.
    std::string document() const {
        return fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-linejoin="round"><defs>{}</defs>)"
            R"~(<g transform="translate({} 0)">{}</g></svg>)~",
            palette_.gradients(), kSceneReach, svg_);
    }

private:
    bool isShown(pugi::xml_node element) const {
        const std::string_view when = element.attribute("when").value();
        return when.empty() || when == mood_.name || when == (mood_.lamps ? "dark" : "light");
    }

    void paint(pugi::xml_node element, Lighting lighting) {
        const std::string_view name = element.name();
        if (name == "prop" || !isShown(element)) return;
        const auto prop = props_.find(name);
        // The prop's own attributes come first and those of the element that sets it down second,
        // so the latter win. Opacity is the exception, because the two multiply.
        if (prop != props_.end()) lighting = palette_.within(prop->second, lighting);
        lighting = palette_.within(element, lighting);

        for (const std::string& placement : placementsOf(element)) {
            // A copy without a transform needs no group, unless an id has to be kept.
            const bool grouped = !placement.empty() || element.attribute("id");
            if (grouped) svg_ += fmt::format(R"(<g transform="{}"{}>)", placement, copied(element, "id"));
            // Props are looked up before shapes, so a prop with the name of a shape takes its
            // place.
            if (prop != props_.end()) {
                paintChildren(prop->second, lighting);
            } else if (const auto outline = outlineOf(element)) {
                paintShape(element, *outline, lighting);
            } else if (name == "g") {
                paintChildren(element, lighting);
            } else if (name == "use") {
                svg_ += fmt::format("<use{}{}/>", copied(element, "href"), copied(element, "opacity"));
            } else {
                throw std::runtime_error(fmt::format("<{}> is no shape, recipe or prop", name));
            }
            if (grouped) svg_ += "</g>";
        }
    }

    /// A shape's children are painted onto it, and cut off at its edge.
    void paintShape(pugi::xml_node shape, const std::string& outline, const Lighting& lighting) {
        svg_ += fmt::format(R"(<path d="{}"{}{}{}/>)", outline, palette_.paintOf(shape, lighting),
                            copied(shape, "fill-rule"), copied(shape, "stroke-dasharray"));
        if (!shape.first_child()) return;
        // The counter rises before the children are painted, so shapes nested in this one get clip
        // ids of their own. The group refers to the id written in the same call.
        svg_ += fmt::format(
            R"~(<clipPath id="c{0}"><path d="{1}" clip-rule="{2}"/></clipPath><g clip-path="url(#c{0})">)~",
            ++clipCount_, outline, shape.attribute("fill-rule").as_string("nonzero"));
        paintChildren(shape, lighting);
        svg_ += "</g>";
    }

    const Props& props_;
    const Mood& mood_;
    Palette palette_;
    std::string svg_;
    int clipCount_ = 0;
};

}  // namespace

std::string paintScene(pugi::xml_node scene, const Props& props, const Mood& mood, double top) {
    pugi::xml_document sky;
    sky.load_string(skyMarkup(scene, mood, top).c_str());
    Painter painter{props, mood};
    // Later SVG elements cover earlier ones, so the sky has to be painted before the scene.
    painter.paintChildren(sky, {});
    painter.paintChildren(scene, {});
    return painter.document();
}

}  // namespace scenes
