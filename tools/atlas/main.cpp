// make_atlas SCALE PAGE MASTERS DRAWING.svg...
//
// Writes PAGE.png, with every drawing at SCALE pixels for each interface unit, and PAGE.json, which says
// where each one lies. The folder MASTERS holds each drawing rasterised at a large size, as NAME.png.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/atlas/drawing.h"
#include "tools/atlas/packing.h"
#include "tools/atlas/picture.h"

namespace ombrila::atlas {
namespace {

namespace fs = std::filesystem;

// Grows with SCALE, so that a page at scale 2 is 2048 pixels wide.
constexpr int kPageWidthAt1x = 1024;
// In pixels of the page on each side of a picture, whatever the scale.
constexpr int kMargin = 2;

struct Sprite {
    std::string name;
    Drawing drawing;
    Picture picture;
};

// The try block spans the whole function, so that a failure in reading, rasterised master or size
// is reported with the name of its SVG.
Sprite loadSprite(const fs::path& svgFile, const fs::path& masters, int scale) try {
    std::ostringstream svg;
    // A file that cannot be opened leaves the text empty, which describeDrawing then refuses.
    svg << std::ifstream{svgFile}.rdbuf();
    const Drawing drawing = describeDrawing(svg.str());
    const auto pixels = [&](double units) {
        // 40 units at scale 2 and density 0.25 make 20 pixels. The lower bound keeps a tiny
        // drawing from rounding to zero, by which resized would divide.
        return std::max(1, static_cast<int>(std::lround(units * scale * drawing.density)));
    };

    const std::string name = svgFile.stem();
    Picture picture =
        Picture::load(masters / (name + ".png")).resized(pixels(drawing.width), pixels(drawing.height));
    // Has to follow the resize, which returns wholly clear texels as black, and to precede the
    // stamping, which copies the edge colours into the margin.
    picture.bleed();
    return {name, drawing, std::move(picture)};
} catch (const std::exception& error) {
    throw std::runtime_error(svgFile.string() + ": " + error.what());
}

void writePage(const std::vector<Sprite>& sprites, int width, const std::string& pagePath) {
    // Runs parallel to the sprites: pack moves the boxes in place and keeps their order, so index
    // i means the same sprite in both.
    std::vector<Box> boxes;
    for (const Sprite& sprite : sprites) {
        boxes.push_back(
            {.width = sprite.picture.width() + 2 * kMargin, .height = sprite.picture.height() + 2 * kMargin});
    }
    Picture page{width, pack(boxes, width)};

    nlohmann::ordered_json index{{"width", page.width()}, {"height", page.height()}};
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const auto& [name, drawing, picture] = sprites[i];
        // The box includes the margin, the published rectangle does not: a box at x = 0 gives a
        // left of 2.
        const int left = boxes[i].x + kMargin;
        const int top = boxes[i].y + kMargin;
        page.stamp(picture, left, top, kMargin);
        // The rectangle is in pixels of the page, while size and border stay in interface units.
        index["sprites"][name] = {
            {"rect", {left, top, picture.width(), picture.height()}},
            {"size", {drawing.width, drawing.height}},
            {"border", drawing.border},
        };
    }

    // Made absolute first, because a bare page name has an empty parent path.
    fs::create_directories(fs::absolute(pagePath).parent_path());
    page.savePng(pagePath + ".png");
    // The flush in std::endl makes a failed write show in the stream before it is tested.
    if (!(std::ofstream{pagePath + ".json"} << index << std::endl)) {
        throw std::runtime_error("cannot write " + pagePath + ".json");
    }
}

}  // namespace
}  // namespace ombrila::atlas

int main(int argc, char** argv) try {
    using namespace ombrila;
    constexpr int kFirstDrawing = 4;
    // Too few arguments and a SCALE that is no number both end up as 0, so one test catches them.
    const int scale = argc > kFirstDrawing ? std::atoi(argv[1]) : 0;
    if (scale < 1) throw std::runtime_error("usage: make_atlas SCALE PAGE MASTERS DRAWING.svg...");

    std::vector<atlas::Sprite> sprites;
    for (int i = kFirstDrawing; i < argc; ++i) sprites.push_back(atlas::loadSprite(argv[i], argv[3], scale));
    atlas::writePage(sprites, atlas::kPageWidthAt1x * scale, argv[2]);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "make_atlas: " << error.what() << '\n';
    return 1;
}
