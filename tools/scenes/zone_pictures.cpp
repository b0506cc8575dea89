/*
 * Gathers the props of the shared drawings, the mood table and one zone's scene into a single
 * table, then paints that scene once for each mood and once more for the journey. All reading
 * comes before any painting, so a scene can use props from every drawing.
 */
#include "tools/scenes/zone_pictures.h"

#include <list>
#include <stdexcept>

#include <fmt/core.h>

#include "tools/scenes/canvas.h"
#include "tools/scenes/markup.h"
#include "tools/scenes/painter.h"
#include "tools/scenes/photograph.h"
#include "tools/scenes/recipes.h"

namespace scenes {
namespace {

namespace fs = std::filesystem;

constexpr Framing kBackground{1200, 1600, 0, kSceneHeight};

// The attribute holds two edges, not an edge and a height: "300 860" gives a band that starts at
// 300 and is 560 high.
Framing journeyFraming(pugi::xml_node scene) {
    const Numbers band = numbers(scene, "journey", 2);
    return {1320, 560, band[0], band[1] - band[0]};
}

/// Keeps the drawings that it has read, and knows the props that they define.
class Studio {
public:
    pugi::xml_node read(const fs::path& file) {
        const pugi::xml_node root = drawings_.emplace_back(loadMarkup(file)).document_element();
        expandRecipes(root);
        for (const pugi::xml_node prop : root.children("prop")) {
            const std::string name = prop.attribute("name").value();
            // The table spans all drawings, so a scene cannot redefine a shared prop either.
            if (!props_.emplace(name, prop).second) throw std::runtime_error("two props are called " + name);
        }
        return root;
    }

    const Props& props() const { return props_; }

private:
    // The nodes in props_ are mere handles into these documents. A list leaves its elements in
    // place as it grows, so the handles stay valid as long as the studio lives.
    std::list<pugi::xml_document> drawings_;
    Props props_;
};

}  // namespace

std::string backgroundName(const std::string& zone, int mood) {
    return fmt::format("{}-{}", mood + 1, zone);
}

void paintZone(const fs::path& content, const std::string& zone, const fs::path& backgroundFolder,
               const fs::path& journeyFolder) {
    Studio studio;
    for (const auto& entry : fs::directory_iterator{content / "props"}) {
        if (entry.path().extension() == ".xml") studio.read(entry.path());
    }
    const pugi::xml_node moodTable = studio.read(content / "moods.xml");
    const pugi::xml_node scene = studio.read(content / "zones" / (zone + ".xml"));
    const auto moods = split(scene.attribute("moods").value());
    // This also makes sure that there is a first mood for the journey picture to use.
    if (moods.size() != kMoodsPerZone) {
        throw std::runtime_error(fmt::format("a scene needs {} moods", kMoodsPerZone));
    }

    const auto take = [&](const std::string& mood, const Framing& framing, const fs::path& file) {
        photograph(paintScene(scene, studio.props(), Mood{moodTable, mood}, framing.sceneTop), framing, file);
    };
    take(moods.front(), journeyFraming(scene), journeyFolder / (zone + ".jpg"));
    int index = 0;
    for (const std::string& mood : moods) {
        // The zone list takes its names from the same function, which keeps the files and the list
        // in step.
        take(mood, kBackground, backgroundFolder / (backgroundName(zone, index++) + ".jpg"));
    }
}

}  // namespace scenes
