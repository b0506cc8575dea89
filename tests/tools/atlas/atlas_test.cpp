/*
 * Checks the three steps of making an atlas apart from each other: reading a drawing's measures
 * from its SVG text, placing boxes on a page of fixed width, and scaling and stamping pictures.
 * The inputs are built in memory, so the tests need no files.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "tools/atlas/drawing.h"
#include "tools/atlas/packing.h"
#include "tools/atlas/picture.h"

namespace ombrila::atlas {
namespace {

TEST(Drawing, IsDescribedByItsRootElementAlone) {
    // The traps are "stroke-width", which ends in a wanted name, both kinds of quotes, and a child
    // with its own width and density. The density stays at 1 because the root gives none.
    const Drawing drawing = describeDrawing(
        "<svg stroke-width=\"9\"\n\twidth='40' height=\"30.5\" data-slice=\"1 2 3 4\">"
        "<rect width=\"7\" data-density=\"3\"/></svg>");
    EXPECT_EQ(drawing.width, 40);
    EXPECT_EQ(drawing.height, 30.5);
    EXPECT_EQ(drawing.border, (std::array<double, 4>{1, 2, 3, 4}));
    EXPECT_EQ(drawing.density, 1);
}

TEST(Drawing, IsRefusedWhenItsAttributesMakeNoSense) {
    // In order: no element, no width on the root, a width in percent, two slice numbers instead of
    // four, borders of 5 + 5 in a side of 8, and a density of zero.
    for (const char* svg : {
             "",
             R"(<svg height="8"><rect width="8"/></svg>)",
             R"(<svg width="100%" height="8">)",
             R"(<svg width="8" height="8" data-slice="2 2">)",
             R"(<svg width="8" height="8" data-slice="5 0 5 0">)",
             R"(<svg width="8" height="8" data-density="0">)",
         }) {
        EXPECT_THROW(describeDrawing(svg), std::runtime_error) << svg;
    }
}

TEST(Packing, KeepsBoxesApartAndOnThePage) {
    constexpr int kWidth = 100;
    std::vector<Box> boxes{{.width = kWidth, .height = 3}};
    // Gives widths of 1 to 45 and heights of 1 to 30, the same on each run. For i = 3 the box is 7
    // by 4.
    for (int i = 0; i < 40; ++i) boxes.push_back({.width = 1 + i * 17 % 45, .height = 1 + i * 11 % 30});
    const int height = pack(boxes, kWidth);

    for (const Box& a : boxes) {
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= kWidth && a.y + a.height <= height);
        const auto overlaps = [&](const Box& b) {
            // Strict comparisons let boxes share an edge: one ending at x = 7 does not overlap one
            // starting there.
            return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
        };
        EXPECT_EQ(std::ranges::count_if(boxes, overlaps), 1);  // itself
    }
    // The first box is 100 wide and cannot fit a page of 99.
    EXPECT_THROW(pack(boxes, kWidth - 1), std::runtime_error);
}

TEST(Picture, ReachesThePageWithoutADarkFringe) {
    Picture master{6, 2};
    // Only the left column is filled. Halving averages two texels of alpha 200 with two clear
    // ones, which gives alpha 100, while the colour must not darken towards the clear ones' black.
    master.at(0, 0) = master.at(0, 1) = {200, 100, 50, 200};
    Picture sprite = master.resized(3, 1);
    sprite.bleed();
    Picture page{6, 3};
    // With a margin of 1 the 3 by 1 sprite covers columns 0 to 4, so column 5 stays untouched.
    page.stamp(sprite, 1, 1, 1);

    EXPECT_EQ(page.at(1, 1), (Texel{200, 100, 50, 100})) << "a half covered texel keeps its colour";
    EXPECT_EQ(page.at(3, 1), (Texel{200, 100, 50, 0})) << "a clear texel borrows it";
    EXPECT_EQ(page.at(0, 0), page.at(1, 1)) << "the margin repeats the edge";
    EXPECT_EQ(page.at(5, 1), Texel{}) << "and ends there";
}

}  // namespace
}  // namespace ombrila::atlas
