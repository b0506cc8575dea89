#include "tools/atlas/packing.h"

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>

namespace ombrila::atlas {
namespace {

bool overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// Puts the box in the highest free place. That place touches the page's edge or another box both to
/// its left and above it, so only those edges are tried.
void place(Box& box, const std::vector<Box>& placed, int pageWidth) {
    std::set<int> lefts{0};
    std::set<int> tops{0};
    for (const Box& other : placed) {
        lefts.insert(other.x + other.width);
        tops.insert(other.y + other.height);
    }
    const auto isInTheWay = [&](const Box& other) { return overlap(box, other); };
    for (const int top : tops) {
        for (const int left : lefts) {
            box.x = left;
            box.y = top;
            if (left + box.width <= pageWidth && std::ranges::none_of(placed, isInTheWay)) return;
        }
    }
    throw std::runtime_error("a sprite is wider than the page");
}

}  // namespace

int pack(std::vector<Box>& boxes, int pageWidth) {
    std::vector<std::reference_wrapper<Box>> largestFirst(boxes.begin(), boxes.end());
    std::ranges::stable_sort(largestFirst, std::greater{},
                             [](const Box& box) { return box.width * box.height; });

    std::vector<Box> placed;
    int height = 0;
    for (Box& box : largestFirst) {
        place(box, placed, pageWidth);
        placed.push_back(box);
        height = std::max(height, box.y + box.height);
    }
    return height;
}

}  // namespace ombrila::atlas
