/*
 * Turns the itinerary into the JSON list, taking its zones in document order. Levels are numbered
 * from 1 without a break across zones, so one running number decides both a zone's range and the
 * IDs of its backgrounds.
 */
#include "tools/scenes/zone_list.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "tools/scenes/colour.h"
#include "tools/scenes/markup.h"
#include "tools/scenes/zone_pictures.h"

namespace scenes {
namespace {

constexpr int kMostLevelsInOneMood = 5;

std::string upperCased(std::string text) {
    // std::toupper is undefined for negative values, which a plain char may hold.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string backgrounds(const std::string& zone, int firstLevel, int levels) {
    // An equal share for each mood, rounded up, but at most five levels: 12 levels give runs of 4,
    // while 20 give runs of 5 and return to the first mood for levels 16 to 20. Without levels the
    // run is 0, but then the loop never divides by it.
    const int run = std::min(kMostLevelsInOneMood, (levels + kMoodsPerZone - 1) / kMoodsPerZone);
    std::vector<std::string> lines;
    for (int i = 0; i < levels; ++i) {
        lines.push_back(fmt::format(R"(    {{"ID": {}, "mID": {}, "bck": "{}"}})", i + 1, firstLevel + i,
                                    backgroundName(zone, i / run % kMoodsPerZone)));
    }
    return fmt::format("{}", fmt::join(lines, ",\n"));
}

}  // namespace

void writeZoneList(const std::filesystem::path& content, const std::filesystem::path& file) {
    const pugi::xml_document itinerary = loadMarkup(content / "itinerary.xml");
    std::vector<std::string> zones;
    int firstLevel = 1;
    for (const pugi::xml_node zone : itinerary.document_element().children("zone")) {
        const std::string name = zone.attribute("name").value();
        const int levels = static_cast<int>(number(zone, "levels"));
        zones.push_back(fmt::format(
            R"(  {{"zone": "{}", "fromID": {}, "toID": {}, "zoneImage": "{}", "colorTop": "{}", "backgrounds": [)"
            "\n{}\n  ]}}",
            upperCased(name), firstLevel, firstLevel + levels - 1, name,
            upperCased(hex(parseColour(zone.attribute("colour").value()))),
            backgrounds(name, firstLevel, levels)));
        firstLevel += levels;
    }
    // The flush is part of the test, since a write that fails only when the buffer is emptied
    // would otherwise go unnoticed in the destructor.
    if (!(std::ofstream{file} << fmt::format("{{\"zones\": [\n{}\n]}}\n", fmt::join(zones, ",\n"))
                              << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace scenes
