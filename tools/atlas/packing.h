#pragma once

#include <vector>

namespace ombrila::atlas {

/// A rectangle of the page, in pixels, y down.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Moves the boxes so that none overlap on a page of this width, and returns the height they take.
/// Throws std::runtime_error when one is wider than the page.
int pack(std::vector<Box>& boxes, int pageWidth);

}  // namespace ombrila::atlas
