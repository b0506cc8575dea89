#pragma once

#include <array>
#include <string_view>

namespace ombrila::atlas {

/// What the root element of a sprite's SVG says about it. Lengths are in interface units.
struct Drawing {
    double width = 0;
    double height = 0;
    /// `data-slice`: the nine-slice borders, as left, top, right, bottom.
    std::array<double, 4> border{};
    /// `data-density`: texels for each screen pixel. Soft pictures need fewer than one.
    double density = 1;
};

/// Throws std::runtime_error when the size is missing, or an attribute makes no sense.
Drawing describeDrawing(std::string_view svg);

}  // namespace ombrila::atlas
